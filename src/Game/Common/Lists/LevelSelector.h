#pragma once

#include <algorithm>
#include <numeric>

#include "Game/Common/Lists/SimpleDataSelector.h"

namespace Zorvala {

/// Steps through the levels that the player may enter.
class LevelSelector : public SimpleDataSelector<int> {
public:
    LevelSelector() : SimpleDataSelector(false) {}

    /// Offers the levels from 1 up, and selects the one nearest to `wanted`. With none to offer, nothing is selected.
    void Offer(int highest, int wanted) {
        if (highest < 1) return;
        std::vector<int> levels(highest);
        std::iota(levels.begin(), levels.end(), 1);
        SetData(std::move(levels), std::clamp(wanted, 1, highest) - 1);
    }
};

}  // namespace Zorvala
