/*
 * Checks the records that join a row of the tables with data from the server: milestones,
 * profiles, events, bundles, raids, dungeons and others. A test changes a row or takes a snapshot,
 * builds the record and reads its derived values. Many records are read again after such a change,
 * so they must work from the current row or snapshot and not from values kept at construction.
 * Edge cases are at the centre: first and last steps, zero divisors, unknown ids and values beyond
 * 32 bits.
 */
#include <gmock/gmock.h>

#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceEventRanking.h"
#include "Game/Data/InstanceGachaGroup.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/InstanceShopExchangeItem.h"
#include "Game/Data/InstanceStage.h"
#include "Game/Data/InstanceStarMilestone.h"
#include "Game/Data/InstanceStarProgress.h"
#include "Game/Data/InstanceStarRanking.h"
#include "Game/Data/InstanceTrialMission.h"
#include "Game/Data/ModelTest.h"
#include "Game/Modules/Shop/ShopExchangeManager.h"
#include "Game/Server/DateTimeManager.h"
#include "Schema/Tables/DAchievement.h"
#include "Schema/Tables/DBundle.h"
#include "Schema/Tables/DGachaGroup.h"
#include "Schema/Tables/DMonster.h"
#include "Schema/Tables/DRaid.h"
#include "Schema/Tables/DStarMilestone.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {
namespace {

using FeatureRecordsTest = ModelTest;

TEST_F(FeatureRecordsTest, ALadderAddsUpTheStepsReached) {
    const auto ladder = MakeRef<InstanceStarMilestoneGroup>(StarMilestoneType::IncreaseGachaponTicketCap);
    const auto progress = MakeRef<InstanceStarProgress>(ladder);
    // The steps used here lie at 76, 176, 330 and 980 stars. With 329 stars the first two are
    // reached, giving a bonus of 20 and a span from 176 to 330. Below the first step and from the
    // last one on, both ends of the span are the same number.
    const struct {
        int Stars, Bonus, Current, Next;
    } cases[] = {{75, 0, 76, 76}, {76, 10, 76, 176}, {329, 20, 176, 330}, {5000, 60, 980, 980}};
    for (const auto& [stars, bonus, current, next] : cases) {
        TakeSnapshot(Format(R"("TotalPetStars":{0})", stars));
        EXPECT_EQ(std::tuple(ladder->TotalValue(), progress->CurrentTotalProgress(), progress->NextTotalProgress()),
                  std::tuple(bonus, current, next));
    }
    EXPECT_TRUE(ladder->IsMax());

    // A ladder without steps counts as locked and not as complete, and has no current milestone;
    // its progress must still give 0.
    const auto empty = MakeRef<InstanceStarMilestoneGroup>(StarMilestoneType::None);
    EXPECT_TRUE(empty->IsLock() && !empty->IsMax() && !empty->CurrentDStarMilestone());
    EXPECT_EQ(MakeRef<InstanceStarProgress>(empty)->NextTotalProgress(), 0);
}

TEST_F(FeatureRecordsTest, ShareAndProgressStayNumbersWhereTheirDivisorIsZero) {
    // A bar or a rate must never read as infinite or NaN: a goal of 0 is reached, a group outside a pool has no share.
    const DStarMilestone* first = DStarMilestone::FindEntity();
    // With a goal of 0 and 0 stars, a plain division would be 0 / 0.
    Database::SetValue(first, "IStarCount", 0);
    TakeSnapshot(R"("TotalPetStars":0)");
    const auto milestone = MakeRef<InstanceStarMilestone>(first);
    EXPECT_TRUE(milestone->Completed());
    EXPECT_EQ(milestone->Progress(), 1);

    const auto group = MakeRef<InstanceGachaGroup>(0, DGachaGroup::FindEntity(), 30);
    for (const auto& [resource, rate] : group->GetResourceDropRates()) EXPECT_EQ(rate, 0) << resource->ToServerString();
}

TEST_F(FeatureRecordsTest, TasksSortClaimableFirstAndClaimedLast) {
    const auto* row = DAchievement::FindEntity(
        [](auto* each) { return each->IAchievementCategory() == AchievementCategory::GachaponRoll; });
    Database::SetValue(row, "IProgressionAmount", 3);
    const auto sort = [&](SUserQuest quest) {
        return MakeRef<InstanceAchievement>(row->IAchievementId(), quest)->Sort();
    };
    // The key is the share done, scaled to 10000 and rounded: 1 of 3 gives 3333 and 2 of 3 gives
    // 6667. A finished task lies above 10000 and a claimed one below 0, so sorting from high to
    // low gives the wanted order.
    EXPECT_EQ(sort({1}), 3333);
    EXPECT_EQ(sort({2}), 6667);
    EXPECT_GT(sort({3}), 10000);
    EXPECT_LT(sort({3, true}), 0);
}

TEST_F(FeatureRecordsTest, ALighterProfileNeverDiscardsWhatAFullOneTold) {
    const SProfileBase1 medium{{.Uid = "a", .DisplayName = "Medium"}, {}, true, 5, 20};
    const auto profile = MakeRef<InstanceProfile>(medium);
    EXPECT_EQ(profile->TotalStars(), 20);

    // The full profile brings 30 stars and 9 logins. The medium one that follows says 20 stars and
    // knows no logins, and must not undo either.
    profile->ApplyData(SProfile{{{.Uid = "a"}, {}, false, 1, 30}, 0, 9});
    profile->ApplyData(medium);
    profile->ApplyData(SProfileBase{.Uid = "a", .DisplayName = "Card"});
    // The data belongs to another Uid, so the name stays "Card".
    profile->ApplyData(SProfileBase{.Uid = "b", .DisplayName = "Stranger"});
    EXPECT_EQ(profile->DisplayName(), "Card");
    EXPECT_EQ(std::tuple(profile->LikeCounts(), profile->TotalStars(), profile->DailyLogins()), std::tuple(5, 30, 9));
}

// Only 0 names no avatar or background; any other id, a negative one too, is shown as the server gave it.
TEST_F(FeatureRecordsTest, AProfileAndARankingRowTakeOnlyAnIdOf0AsTheDefault) {
    // Each pair holds the id given and the id read back; 0 is the only one that changes, to 1.
    for (const auto& [given, read] : {std::pair(-2, -2), std::pair(0, 1), std::pair(1, 1), std::pair(7, 7)}) {
        SCOPED_TRACE(given);
        SProfileBase1 medium{{.Uid = "a", .ActiveAvatarId = given}};
        medium.ActiveBackgroundId = given;
        const auto profile = MakeRef<InstanceProfile>(medium);
        EXPECT_EQ(std::pair(profile->AvatarId(), profile->BackgroundId()), std::pair(read, read));

        const auto row = MakeRef<InstanceStarRanking>(
            SStarRankingUser{.Uid = "a", .ActiveAvatarId = given, .ActiveBackgroundId = given});
        EXPECT_EQ(std::pair(row->AvatarId(), row->BackgroundId()), std::pair(read, read));

        const auto card = MakeRef<InstanceProfile>(SProfileBase{.Uid = "a", .ActiveAvatarId = given});
        EXPECT_EQ(std::pair(card->AvatarId(), card->BackgroundId()), std::pair(read, 1)) << "a card has no background";
    }
}

TEST_F(FeatureRecordsTest, AnEventStandsBetweenTwoMilestones) {
    TakeSnapshot(R"("EventMilestonePoints":{"1":95})");
    const auto event = MakeRef<InstanceEvent>(SEvent{.EventId = 1});
    // The span follows the milestone index and not the points: 95 points are held, yet without an
    // index it runs from 0 to 30. Index 2 then moves it to 80 and 160, which does enclose the 95.
    EXPECT_EQ(std::pair(event->CurrentMilestoneBasePoints(), event->NextMilestoneBasePoints()), std::pair(0L, 30L));
    event->UpdateData({.EventId = 1, .CurrentMilestoneIndex = 2});
    EXPECT_EQ(std::pair(event->CurrentMilestoneBasePoints(), event->NextMilestoneBasePoints()), std::pair(80L, 160L));
    EXPECT_EQ(event->CurrentTotalPoints(), 95);
}

// The carnival's seasons last two weeks, from a Monday.
TEST_F(FeatureRecordsTest, AnEventEndsWithTheSeasonUnderWay) {
    const auto event = MakeRef<InstanceEvent>(SEvent{.EventId = 1});
    const DateTime now = DateTimeManager::Instance().GetServerTimestamp();
    EXPECT_GT(event->EndDate(), now);
    EXPECT_LE(event->EndDate(), now.AddDays(14));
    // An empty time span means midnight, so the season ends as Monday begins.
    EXPECT_EQ(std::pair(event->EndDate().DayOfWeek(), event->EndDate().TimeOfDay()),
              std::pair(DayOfWeek::Monday, TimeSpan()));
}

TEST_F(FeatureRecordsTest, ARankGetsTheBestTierItReachesAndAlwaysAProfile) {
    const auto rank = [](int64_t position) {
        return MakeRef<InstanceEventRanking>(1, SEventRankingUser{.DisplayName = "Ada", .Ranking = position}, 2);
    };
    // Position 10 is the last of its tier, and 11 falls into the next one with smaller amounts.
    EXPECT_EQ(Tell(rank(10)->Rewards()), "1:4:100|1:2:40");
    EXPECT_EQ(Tell(rank(11)->Rewards()), "1:4:50|1:2:15");
    // This position is 4294967297, which cut to 32 bits would be 1 and would earn the best
    // rewards.
    EXPECT_EQ(Tell(rank((1LL << 32) + 1)->Rewards()), "");
    EXPECT_EQ(rank(1)->Profile()->DisplayName(), "Ada");
}

TEST_F(FeatureRecordsTest, AStandardOfferNamesItsShelfAndSlot) {
    const auto* row = DBundle::FindEntity([](auto* each) { return each->IBundleType() == BundleType::Standard; });
    const auto bundle = MakeRef<InstanceBundle>(row->IBundleGroup(), row->IBundleId(), SBundle{});
    // Two numbers joined by one underscore name a place. A second number of 0, a third part or a
    // letter each give None and slot 0 as a whole, never a half-read place.
    for (const auto& [data, place] :
         {std::pair{"2_3", "Gem 2"}, {"2_0", "None 0"}, {"2_3_1", "None 0"}, {"x_1", "None 0"}}) {
        // The bundle was made before this change, so it has to read the row's text on each call.
        Database::SetValue(row, "SData", std::string(data));
        EXPECT_EQ(Format("{0} {1}", bundle->GetStandardData().ItemType, bundle->GetStandardData().Slot), place);
    }
}

TEST_F(FeatureRecordsTest, ARaidCostsItsPremiumOnAClosedDayOrWithoutAPass) {
    const auto raid = MakeRef<InstanceRaid>(1, 1, 1);
    DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, 3));
    EXPECT_TRUE(raid->IsOpen()) << "A Monday";
    // The day is open but no pass is held, so the premium of one item 8 is asked. Holding one item
    // 7, the pass, brings the price down to that item.
    EXPECT_EQ(raid->Cost()->ToServerString(), "1:8:1");
    TakeSnapshot(R"("Items":{"7":1})");
    EXPECT_EQ(raid->Cost()->ToServerString(), "1:7:1");

    // On this Sunday the raid is closed, so the pass that is still held no longer helps.
    DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, 2));
    EXPECT_EQ(raid->Cost()->ToServerString(), "1:8:1");
    // Without a premium in the row, the ordinary cost applies even on the closed day.
    Database::SetValue(raid->DRaid(), "RPremiumCost", std::string());
    EXPECT_EQ(raid->Cost()->ToServerString(), "1:7:1");
}

TEST_F(FeatureRecordsTest, ADungeonOpensOneLevelBeyondTheLastCleared) {
    const auto dungeon = MakeRef<InstanceDungeon>(SDailyDungeon{.DungeonId = 1});
    EXPECT_EQ(std::pair(dungeon->UnlockedLevel(), dungeon->LastAttemptedLevel()), std::pair(1, 1));
    EXPECT_FALSE(dungeon->CanSweep(1));
    // Clearing the last level must not unlock one beyond it: the result stays at the total and
    // does not become the total plus one.
    dungeon->UpdateData({.DungeonId = 1, .LatestClearLevel = dungeon->TotalLevel()});
    EXPECT_EQ(dungeon->UnlockedLevel(), dungeon->TotalLevel());
}

TEST_F(FeatureRecordsTest, AStageKeepsTheBattlesOfTheMonstersItKnowsAndLogsTheOthers) {
    const int known = DMonster::All().front()->IMonsterId();
    // The unknown monster stands between two known entries, so skipping it must neither end the
    // list nor shift the locked flag to the wrong battle.
    const InstanceStage stage(SUserStage{.ActiveStageId = 2, .Monsters = {{known}, {987654}, {known, true}}});
    ASSERT_EQ(stage.Battles().size(), 2u);
    EXPECT_FALSE(stage.Battles()[0]->Locked);
    EXPECT_TRUE(stage.Battles()[1]->Locked);
    EXPECT_THAT(_log.OtherLines(), testing::Contains(testing::HasSubstr("Unknown monster 987654")));
}

TEST_F(FeatureRecordsTest, AnExchangeOfferOfAnItemTheTablesDoNotKnowIsLoggedAndTheRestKept) {
    TakeSnapshot(
        R"("Shop":{"ShopItems":[{"Uid":"x","ItemId":987654,"Quantity":1},{"Uid":"a","ItemId":1,"Quantity":3}]})");
    const auto offers = ShopExchangeManager::Instance().ShopItemInstances();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers.front()->SShopItem().Uid, "a");
    // The unknown item costs one error and its own offer; the valid offer after it is still built.
    EXPECT_EQ(_log.TakeErrors().size(), 1u);
}

TEST_F(FeatureRecordsTest, ATrialTellsItsGoal) {
    const auto* row = DTrialMission::FindEntity();
    // The same two numbers are read according to the type: a turn limit shows the 3, an element
    // limit names both in their order, and a rarity limit names one rarity.
    Database::SetValue(row, "SData", std::vector{3, 1});
    for (const auto& [type, text] : {std::pair{TrialType::TurnLimit, "Win within 3 or less"},
                                     {TrialType::ElementLimit, "Win using Water or Fire pet"},
                                     {TrialType::RarityLimit, "Win using Epic or lower rarity pet"}}) {
        Database::SetValue(row, "ITrialType", static_cast<int>(type));
        EXPECT_EQ(MakeRef<InstanceTrialMission>(row->ITrialId())->GetDescription(), text);
    }
}

}  // namespace
}  // namespace Zorvala
