/*
 * Totals a mini game's steal slots up to the first 0: {2, 3, 0, 5} gives 5.
 */
#include "Schema/Wire/Gacha.h"

namespace Zorvala {

int SMiniGame::StealMultiplier() const {
    const auto end = std::ranges::find(StealMultipliers, 0);
    if (end == StealMultipliers.begin()) return 1;
    return static_cast<int>(std::accumulate(StealMultipliers.begin(), end, int64_t{0}));
}

}  // namespace Zorvala
