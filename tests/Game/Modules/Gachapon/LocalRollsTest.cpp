/*
 * Checks the rolls that ServerGachaManager, ServerGeneratorManager and the list helpers work out,
 * using table rows edited in place. Where a result hangs on chance, ScriptedRandom hands out
 * listed draws in the order the code asks for them, so the list also pins the order of the
 * decisions. Faulty data is expected to give an empty result, in several cases with a logged line
 * that the test takes from the log.
 */
#include "Game/Modules/Gachapon/Rules/ServerGachaManager.h"
#include "Game/Modules/Gachapon/Rules/ServerGeneratorManager.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DGachaGroup.h"
#include "Schema/Tables/DGachaPool.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DGeneratorBox.h"
#include "Schema/Tables/DGeneratorItem.h"
#include "Schema/Tables/DMiniGame.h"
#include "Support/ApiTest.h"
#include "Support/ScriptedRandom.h"

namespace Zorvala {
namespace {

using Texts = std::vector<std::string>;

class LocalRollsTest : public ApiTest {
protected:
    // The tests overwrite rows of the loaded tables, so the database is loaded afresh after each
    // one; otherwise an emptied pool would carry over into the next test.
    ~LocalRollsTest() override { LoadTestDatabase(); }

    static const DMiniGame* GameOf(MiniGameType type) {
        return DMiniGame::FindEntity([&](const DMiniGame* row) { return row->IMiniGameType() == type; });
    }
};

TEST_F(LocalRollsTest, AWeightedPickTakesTheFirstItemWhoseRunningSumIsAboveTheDraw) {
    // With weights 1 and 3 the draw is scaled by 4: .249 gives .996, below the first sum of 1, so
    // item 1 wins; .25 gives exactly 1, which is not below it, so item 2 wins. A draw of 0 still
    // passes over an item of weight 0.
    ScriptedRandom::Install().Draws = {.249, .25, 0, 0};
    const std::vector<int> items = {1, 2};
    EXPECT_EQ(ListExtensions::WeightedRandomPick(items, {1, 3}), 1);
    EXPECT_EQ(ListExtensions::WeightedRandomPick(items, {1, 3}), 2);
    EXPECT_EQ(ListExtensions::WeightedRandomPick(items, {0, 5}), 2);
    EXPECT_THROW(ListExtensions::WeightedRandomPick(items, {0, 0}), std::logic_error);
    EXPECT_THROW(ListExtensions::WeightedRandomPick(items, {1}), std::invalid_argument);
    // An empty list yields the element type's default value, 0 for int, and does not throw.
    EXPECT_EQ(ListExtensions::RandomElement(std::vector<int>()), 0);
}

TEST_F(LocalRollsTest, ARollPicksAPoolThenItsPullsThenAGroupAndAResourceForEach) {
    const auto* level = DGachaponGrowth::GetEntityByKeyGrowth(1, 1);
    Database::SetValue(level, "PetGachaPool", std::string("1001:60:1:1"));
    Database::SetValue(level, "ItemGachaPool", std::string("1002:40:2:3"));
    Database::SetValue(level, "MiniGamePool", std::string("1:25:1:1"));
    // The weight comes first in an entry: the unknown group 987654 weighs 0, so even a draw of 0
    // must go on to group 1005.
    Database::SetValue(DGachaPool::GetEntityByKeyGachaPoolId(1002), "SGachaGroups", Texts{"0:987654:50", "3:1005:1"});
    Database::SetValue(DGachaGroup::GetEntityByKeyGachaGroupId(1005), "RResources", Texts{"1:1:5", "1:2:7"});

    // Of the weights 60 and 40, .61 picks the item pool, and .9 picks 3 from its range of 2 to 3
    // pulls. Then each pull takes a draw for the group and one for the resource: (0, 0), (0, .5)
    // and (0, 0) give 5, 7 and 5. The last two draws are left for IsMiniGame.
    ScriptedRandom::Install().Draws = {.61, .9, 0, 0, 0, .5, 0, 0, .19, .21};
    Texts won;
    for (const auto& each : ServerGachaManager::RollGachapon(level).Result()) won.push_back(each->ToServerString());
    EXPECT_EQ(won, (Texts{"1:1:5", "1:2:7", "1:1:5"}));
    // The mini game weighs 25 against 60 and 40 for the other pools, so its chance is 25 / 125 =
    // .2: a draw of .19 is a hit and .21 a miss.
    EXPECT_TRUE(ServerGachaManager::IsMiniGame(level));
    EXPECT_FALSE(ServerGachaManager::IsMiniGame(level));
}

TEST_F(LocalRollsTest, StealGoldsKeepTheTableOrderWhileTheMultipliersAreShuffled) {
    const auto* row = GameOf(MiniGameType::Steal);
    Database::SetValue(row, "SMiniGameData", std::string("1|2|5"));
    ScriptedRandom::Install().Draws = {0, 0};
    const SMiniGame game = ServerGachaManager::GenerateSMiniGame(row->IMiniGameId(), 1);
    // The two draws of 0 swap the last and then the middle entry with the first: 1, 2, 5 becomes
    // 5, 2, 1 and then 2, 5, 1.
    EXPECT_EQ(game.StealMultipliers, (std::vector{2, 5, 1}));
    // Each gold amount is 500 times a multiplier in table order, 1, 2 and 5, so it does not line
    // up with the shuffled list.
    EXPECT_EQ(game.StealGolds, (std::vector{500, 1000, 2500}));
}

TEST_F(LocalRollsTest, ASpinHoldsOneItemAMultiplierAndNoneForAFailedDraw) {
    const auto* row = GameOf(MiniGameType::Spin);
    EXPECT_EQ(ServerGachaManager::GenerateSMiniGame(row->IMiniGameId(), 3).Resources.size(), 3);

    // No group has this id, so the draw fails; the failed item must be left out and not added as
    // an empty entry.
    Database::SetValue(row, "IMiniGameData", 987654);
    EXPECT_TRUE(ServerGachaManager::GenerateSMiniGame(row->IMiniGameId(), 1).Resources.empty());
    EXPECT_EQ(_log.TakeErrors(), Texts{"[ServerGachaManager] Data error : WeightedGroup is empty"});
}

TEST_F(LocalRollsTest, ARollWithoutPoolsOrAGroupWithoutResourcesGivesNothingAndSaysWhy) {
    const auto* level = DGachaponGrowth::GetEntityByKeyGrowth(1, 1);
    Database::SetValue(level, "PetGachaPool", std::string());
    // Three fields where a usable entry has four, so this pool is passed over as well and nothing
    // is left to pick from.
    Database::SetValue(level, "ItemGachaPool", std::string("1002:40:1"));
    EXPECT_TRUE(ServerGachaManager::RollGachapon(level).Result().empty());
    EXPECT_EQ(_log.TakeErrors(), Texts{"[ServerGachaManager] Data error : No pet and item pool data"});

    Database::SetValue(DGachaGroup::GetEntityByKeyGachaGroupId(1005), "RResources", Texts{});
    EXPECT_TRUE(ServerGachaManager::RollGachaGroup(1005).Result().empty());
    EXPECT_EQ(_log.TakeErrors(), Texts{"[ServerGachaManager] Data error : Group resources is empty"});
}

TEST_F(LocalRollsTest, AFrenzyNamesTheGroupOfEachPet) {
    const SMiniGame game = ServerGachaManager::GenerateSMiniGame(GameOf(MiniGameType::PetFrenzy)->IMiniGameId(), 1);
    ASSERT_FALSE(game.Resources.empty());
    for (const auto& item : game.Resources) {
        const auto* group = DGachaGroup::GetEntityByKeyGachaGroupId(item.BoxId);
        EXPECT_TRUE(group && std::ranges::count(group->RResources(), item.Resource) > 0) << item.Resource;
    }
}

TEST_F(LocalRollsTest, AGeneratorFillsOneSlotABoxAndLeavesARarityWithoutItemsEmpty) {
    // "2:1" is the one entry that can win: "x:9" and "1:2:3" are not a pair of numbers, and "1:0"
    // weighs nothing. Box 1 therefore gives rarity 2 whatever the draw, and no scripted random is
    // needed.
    Database::SetValue(DGeneratorBox::GetEntityByKeyGeneratorBoxId(1), "SRarityRates",
                       Texts{"x:9", "1:2:3", "1:0", "2:1"});
    Database::SetValue(DGeneratorBox::GetEntityByKeyGeneratorBoxId(2), "SRarityRates", Texts{"99:1"});
    const auto slots = ServerGeneratorManager::GenerateItems(1);
    ASSERT_EQ(slots.size(), 3);
    EXPECT_EQ(slots[0]->IGeneratorItemRarity(), 2);
    // The null keeps the slot's place, so the slots still line up with the boxes; code that reads
    // them has to check for it.
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_TRUE(ServerGeneratorManager::GenerateItems(987654).empty());
}

}  // namespace
}  // namespace Zorvala
