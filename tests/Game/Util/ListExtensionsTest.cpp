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
    EXPECT_EQ(ListExtensions::WeightedRandomPick(std::vector{1, 2}, {1, 1}), 2);
}

TEST_F(ListExtensionsTest, TheAwaitedLoopVisitsWhatItsActionAppends) {
    const auto list = std::make_shared<std::vector<int>>(std::vector{10, 20});
    std::vector<std::pair<int, int>> visited;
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
