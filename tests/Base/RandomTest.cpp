/*
 * Checks the bounds of Range and the repeatability of Shuffle. Fixed seeds make every run draw the
 * same numbers, so nothing here fails by chance.
 */
#include "Base/Random.h"

#include <gtest/gtest.h>

namespace Zorvala {
namespace {

TEST(Random, RangeReachesEveryValueButTheUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, ShuffleRepeatsForASeedAndKeepsTheElements) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector first = sorted, second = sorted;
    Random(7).Shuffle(first);
    Random(7).Shuffle(second);
    EXPECT_EQ(first, second);
    // Guards against a shuffle that does nothing, which the other two checks would accept.
    EXPECT_NE(first, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(first, sorted));
}

}  // namespace
}  // namespace Zorvala
