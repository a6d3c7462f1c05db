/*
 * Checks random picks, shuffles and an awaited loop over lists. ScriptedRandom replaces chance
 * with a queue of draws, and drawing from an empty queue throws, so a test fixes both the outcome
 * and the number of draws. Install makes ListExtensions draw from the script, while providing
 * Random to the world does not.
 */
#include <gmock/gmock.h>

#include "Game/Util/ListExtensions.h"
#include "Support/ScriptedRandom.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

using ListExtensionsTest = WorldTest;

TEST_F(ListExtensionsTest, DrawsLeaveTheGamesGeneratorAlone) {
    World::Provide<Random>(std::make_shared<ScriptedRandom>());  // Any draw from it would throw.
    std::vector<int> list = {1, 2, 3};
    ListExtensions::ShuffleList(list);
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(list, testing::Contains(ListExtensions::RandomElement(list)));
    EXPECT_THAT(list, testing::Contains(ListExtensions::WeightedRandomPick(list, {1, 1, 1})));
}

TEST_F(ListExtensionsTest, AWeightedPickDrawsToADoublesPrecision) {
    // As a float the draw would round up to 1, past the last item.
    ScriptedRandom::Install().Draws = {1 - 0x1p-40};
    // Two weights of 1 put the draw at 2 - 2^-39, still below the total of 2.
    EXPECT_EQ(ListExtensions::WeightedRandomPick(std::vector{1, 2}, {1, 1}), 2);
}

TEST_F(ListExtensionsTest, AWeightedPickLandsWhereTheDrawFallsStrictlyBelowTheRunningTotal) {
    struct Case {
        std::vector<double> Weights;
        double Draw;
        int Picked;
    };
    // The draw is scaled by the total weight. For {1, 3}, 0.2499 becomes 0.9996, below 1, and
    // picks item 0, while 0.25 becomes exactly 1 and picks item 1. An item of weight 0 cannot be
    // picked, as the running total does not grow there.
    const Case cases[] = {
        {{0, 0, 5}, 0, 2}, {{0, 0, 5}, 0.999, 2}, {{1, 3}, 0.2499, 0}, {{1, 3}, 0.25, 1}, {{2, 0, 2}, 0.5, 2}};
    ScriptedRandom& random = ScriptedRandom::Install();
    for (const Case& each : cases) {
        random.Draws = {each.Draw};
        const std::vector<int> items = {0, 1, 2};
        // The items are cut to the number of weights, since unequal lengths are refused.
        EXPECT_EQ(ListExtensions::WeightedRandomPick(std::vector(items.begin(), items.begin() + each.Weights.size()),
                                                     each.Weights),
                  each.Picked)
            << each.Draw;
    }

    const auto failure = [](std::vector<double> weights) {
        try {
            ListExtensions::WeightedRandomPick(std::vector{1, 2, 3}, weights);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    random.Draws = {0};
    EXPECT_THROW(ListExtensions::WeightedRandomPick(std::vector{1, 2, 3}, {1, 1}), std::invalid_argument);
    EXPECT_EQ(failure({1, 1}), "Invalid arguments.");
    // With a total of 0 no running total exceeds the draw, so the walk runs out.
    EXPECT_EQ(failure({0, 0, 0}), "Unexpected error occurred while selecting a weighted random element.");
}

TEST_F(ListExtensionsTest, AShuffleDrawsOnceForEachItemButOneAndAnEmptyListNotAtAll) {
    ScriptedRandom& random = ScriptedRandom::Install();
    std::vector<int> none, one = {7};
    // No draws are scripted yet, so these three calls would throw if they drew.
    EXPECT_EQ(ListExtensions::RandomElement(none), 0);
    EXPECT_TRUE(ListExtensions::ShuffleList(none).empty());
    EXPECT_EQ(ListExtensions::ShuffleList(one), std::vector{7});

    // From the end: the last item swaps with the first, then the middle one stays.
    random.Draws = {0, 0.99};
    std::vector<int> three = {1, 2, 3};
    // The draws become index 0 of 3 and index 1 of 2.
    EXPECT_EQ(ListExtensions::ShuffleList(three), (std::vector{3, 2, 1}));
    EXPECT_TRUE(random.Draws.empty());
}

TEST_F(ListExtensionsTest, TheAwaitedLoopVisitsWhatItsActionAppends) {
    const auto list = std::make_shared<std::vector<int>>(std::vector{10, 20});
    std::vector<std::pair<int, int>> visited;
    // The length is read again at each step, so the 30 added during the first is still reached.
    const Task<> loop = ListExtensions::ForEachWithIndexAsync(list, [&](int item, int index) {
        visited.emplace_back(item, index);
        if (item == 10) list->push_back(30);
        return Task<>();
    });
    EXPECT_TRUE(loop.IsDone()) << "Finished tasks cost no frame";
    EXPECT_THAT(visited, testing::ElementsAre(std::pair(10, 0), std::pair(20, 1), std::pair(30, 2)));
}

}  // namespace
}  // namespace Zorvala
