/*
 * Checks the feature managers against scripted server answers, without playing through pages. Most
 * tests put player state in with TakeSnapshot, call a manager and read the result back from it,
 * from the recorded requests or from the log. Queued answers are used up in order before the usual
 * response takes over, so the order of calls in a test decides which answer each call gets. The
 * managers are reached through their shared instances, and later steps in a test build on the
 * state earlier ones left.
 */
#include <gmock/gmock.h>

#include "Base/Crypto.h"
#include "Base/Format.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/PictureCodec.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstanceCalendar.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceMailbox.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Data/InstanceTrialMission.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Game/Modules/Battle/Rules/BattleRecord.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/GoogleAiStudio/GoogleAiStudio.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Game/Modules/Progression/CalendarManager.h"
#include "Game/Modules/SeasonEvent/EventMilestoneNotificationBar.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Modules/Trials/TrialManager.h"
#include "Game/Server/DateTimeManager.h"
#include "Platform/Ads/Ads.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Window/Display.h"
#include "Schema/Tables/DAchievement.h"
#include "Schema/Tables/DEventMilestone.h"
#include "Schema/Tables/DStarMilestone.h"
#include "Support/ApiTest.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FeatureManagersTest = ApiTest;

std::vector<int> IdsOf(const AchievementList& achievements) {
    std::vector<int> ids;
    for (const auto& each : achievements) ids.push_back(each->DAchievement()->IAchievementId());
    return ids;
}

TEST_F(FeatureManagersTest, ASnapshotMergesIntoItsPlayerAndReplacesAnother) {
    AccountManager& account = AccountManager::Instance();
    std::vector<std::string> previousNames;
    account.PlayerUpdatedEvt.Add([&](Ref<InstancePlayer>, const SGameUser* previous) {
        // The previous user may be null, which is recorded as "none" so that the list below can
        // tell a fresh player from a merged one.
        previousNames.push_back(previous ? previous->DisplayName : "none");
    });

    TakeSnapshot(R"("DisplayName":"Ann","TotalPetStars":5)");
    // This snapshot has no star count, so the 5 from the one before has to stay. Only the name
    // changes, and the event reports the old name, Ann.
    TakeSnapshot(R"("DisplayName":"Anna")");
    EXPECT_EQ(account.Player()->TotalPetStar(), 5);
    // A different user id replaces the player instead of merging, so the stars fall back to 0 and
    // no previous user is reported.
    Api().UpdateUserData(SGameUser{{"other"}});
    EXPECT_EQ(account.Player()->TotalPetStar(), 0);
    EXPECT_THAT(previousNames, ElementsAre("none", "Ann", "none"));
}

TEST_F(FeatureManagersTest, FeaturesOpenAtTheirStarCountOrMachineLevel) {
    using enum FeatureUnlockType;
    const FeatureUnlockManager& features = FeatureUnlockManager::Instance();
    // The thresholds are read from the game's own tables, so the test stays valid when the star
    // count or machine level is retuned.
    const int stars = features.GetFeatureUnlockMilestoneStarCountRequirement(DailyLogin);
    const auto [machine, level] = features.GetGachaponRequirementForUnlock(BossBattle);
    // Sets the stars and the machine level to the same distance from their thresholds: -1 is just
    // short of both and 0 is exactly on both. The doubled braces are literal braces for Format.
    const auto reach = [&](int offset) {
        TakeSnapshot(Format(R"("TotalPetStars":{0},"Gachas":{{"{1}":{{"Level":{2}}}}})", stars + offset, machine,
                            level + offset));
        return std::tuple(features.IsUnlocked(DailyLogin), features.IsUnlocked(BossBattle),
                          features.GetStarFeatureUnlockToShow());
    };
    EXPECT_FALSE(features.IsUnlocked(DailyLogin));
    EXPECT_EQ(reach(-1), std::tuple(false, false, DailyLogin));
    // Reaching the exact number is enough to unlock, and the feature to show then moves on from
    // DailyLogin to Task.
    EXPECT_EQ(reach(0), std::tuple(true, true, Task));

    TakeSnapshot(R"("TotalPetStars":1000000)");
    // With a million stars no star feature is left to announce, so the answer is None. The line
    // below shows that stars don't open the event milestone type.
    EXPECT_EQ(features.GetStarFeatureUnlockToShow(), None);
    EXPECT_FALSE(features.IsUnlocked(EventMilestone) || features.IsUnlocked(None));
    EXPECT_EQ(features.GetToolTipMessage(DailyLogin),
              Format("Reach <sprite name=star_blue_backing>{0} to unlock!", stars));
    EXPECT_EQ(features.GetToolTipMessage(BossBattle),
              Format("Max level {0} pets in Stage 1 Gachapon to unlock", level));
    EXPECT_THAT(features.GetGachaponUnlockToolTipMessage(2, 1), testing::StartsWith("Defeat Stage 1 boss "));
    // A type without a requirement to describe gives an empty tooltip.
    EXPECT_EQ(features.GetToolTipMessage(EventCollectible), "");
}

TEST_F(FeatureManagersTest, StarQuestsAreClaimedAlongTheirChainUntilOneIsOpen) {
    AchievementManager& achievements = AchievementManager::Instance();
    const int secondTarget = DAchievement::GetEntityByKeyAchievementId(5002)->IProgressionAmount();
    // The stars just meet the second quest's target, so the first two can be claimed and the third
    // stays out of reach.
    TakeSnapshot(R"("Quests":{"5001":{}},"TotalPetStars":)" + std::to_string(secondTarget));
    // Each answer marks one quest as claimed and opens the next: 5001 leads to 5002, and 5002 to
    // 5003. The chain then stops, which makes two requests.
    _answers = {WithSnapshot(R"("Quests":{"5001":{"Claimed":true},"5002":{}})"),
                WithSnapshot(R"("Quests":{"5002":{"Claimed":true},"5003":{}})")};
    Await(achievements.ClaimAllClaimableStarQuest());
    EXPECT_EQ(_requests.size(), 2u);
    // Earlier quests come back nearest first, and asking for 5 gives just the 2 that exist. The
    // upcoming ones start after the open quest 5003, so they are 5004 and 5005.
    EXPECT_THAT(IdsOf(achievements.GetPrevUnlockStarQuest(5)), ElementsAre(5002, 5001));
    EXPECT_THAT(IdsOf(achievements.GetNextUnlockStarQuest(2)), ElementsAre(5004, 5005));

    // Neither a refusal nor an Ok that changes nothing is asked twice.
    TakeSnapshot(R"("TotalPetStars":999)");
    for (const char* answer : {kFailure, kOk}) {
        _usualResponse.Body = answer;
        Await(achievements.ClaimAllClaimableStarQuest());
    }
    // Two calls, one refused and one with an Ok that changes nothing, make one request each. A
    // loop that tried again while the quest still looked claimable would raise this count.
    EXPECT_EQ(RequestsTo("/achievement/5003"), 2);
}

TEST_F(FeatureManagersTest, StarsHeadForTheNextMilestoneOrTheLast) {
    const auto ladder = DStarMilestone::All();
    EXPECT_EQ(AchievementManager::Instance().GetMilestoneByProgress(ladder[0]->IStarCount() - 1), ladder[0]);
    // Landing exactly on a milestone counts as reaching it, so the target becomes the next one.
    // Past the end of the ladder the last milestone stays the target.
    EXPECT_EQ(AchievementManager::Instance().GetMilestoneByProgress(ladder[0]->IStarCount()), ladder[1]);
    EXPECT_EQ(AchievementManager::Instance().GetMilestoneByProgress(1'000'000), ladder.back());

    TakeSnapshot(R"("TotalPetStars":)" + std::to_string(ladder[0]->IStarCount()));
    EXPECT_EQ(AchievementManager::Instance().GetCurrentMilestoneTotal(), ladder[1]->IStarCount());
    EXPECT_EQ(AchievementManager::Instance().GetCurrentMilestoneLevell(), ladder[1]->IStarMilestoneLevel());
}

TEST_F(FeatureManagersTest, CalendarsStopAtABadKeyAndResetOnTheNextMonday) {
    CalendarManager& calendars = CalendarManager::Instance();
    // The entries are read in the order written: 2 is taken, x can't be parsed, and 1 is never
    // reached, which leaves one calendar. The missing reset time is reported as an error of its
    // own.
    TakeSnapshot(R"("Calendar":{"Progress":{"2":{},"x":{},"1":{}}})");
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("[CalendarManager] DailyResetTs Invalid",
                                               "[Server Response] Failed to parse x as Calendar Id"));
    EXPECT_EQ(calendars.GetCalendars().size(), 1u);

    // The 7th of January 2026 is a Wednesday and the 11th a Sunday, so both reset on Monday the
    // 12th. The 12th is itself a Monday and moves on a full week to the 19th.
    for (const auto& [day, monday] : {std::pair{7, 12}, {11, 12}, {12, 19}}) {
        calendars.OnUpdate({{{"1", {.IsClaimed = true}}}, DateTime(2026, 1, day)});
        EXPECT_EQ(calendars.WeeklyResetTs(), DateTime(2026, 1, monday));
    }
    // Calendar 1 arrived after calendar 2 but is listed first, so the list goes by id and not by
    // arrival. It is already claimed, which leaves calendar 2 as the first claimable one.
    EXPECT_EQ(calendars.GetCalendars().at(0)->CalendarId(), 1);
    EXPECT_EQ(calendars.GetClaimableCalendars().at(0)->CalendarId(), 2);
}

TEST_F(FeatureManagersTest, EachPassedEventMilestoneIsDueOnce) {
    // The canvas and its notification bar are made by hand and handed to the app, so that the
    // event updates have a bar to fill.
    const auto canvas = Node::Create("Canvas")->AddComponent<MainUiCanvas>();
    const auto bar = canvas->EventMilestoneNotificationBar =
        canvas->GetNode()->AddComponent<EventMilestoneNotificationBar>();
    MainApp::Instance().SetMainUiCanvas(canvas);
    const auto reach = [](int points, int index) {
        TakeSnapshot(
            Format(R"("EventMilestonePoints":{{"1":{0}}},"Events":[{{"EventId":1,"CurrentMilestoneIndex":{1}}}])",
                   points, index));
    };
    // Takes milestones until none is left, so each call also empties the queue for the checks
    // after it.
    const auto due = [&] {
        std::vector<int> indices;
        while (const auto next = bar->TakeNextMilestone()) indices.push_back(next->Milestone->IMilestoneIndex());
        return indices;
    };

    reach(0, 0);
    reach(30, 1);
    EXPECT_THAT(due(), IsEmpty()) << "events are still locked";
    // The stars unlock events, and only milestones passed from here on become due. Milestone 1 was
    // passed while events were locked and doesn't come back.
    TakeSnapshot(R"("TotalPetStars":1000)");
    reach(80, 2);
    // The index jumps from 2 to 4, so both 3 and 4 have to be queued. With the earlier step from 1
    // to 2, that gives 2, 3, 4.
    reach(280, 4);
    EXPECT_THAT(due(), ElementsAre(2, 3, 4));

    reach(450, 5);
    // Milestone 5 was just passed but not taken, so clearing the manager has to drop what is still
    // waiting in the bar.
    ZorvalaEventManager::Instance().Clear();
    EXPECT_THAT(due(), IsEmpty());
}

TEST_F(FeatureManagersTest, MailsMergeInPlaceAndOnlyDeletedOnesLeave) {
    MailboxManager& mailbox = MailboxManager::Instance();
    mailbox.UpdateMailbox({{.Uid = "a"}, {.Uid = "b"}});
    const auto first = mailbox.GetMailbox().at(0);
    // The update names only mail a. Mail b has to stay although it isn't mentioned, and the
    // reference taken earlier must see the claim, which shows that the mail was changed in place
    // and not replaced.
    mailbox.UpdateMailbox({{.Uid = "a", .Claimed = true}});
    EXPECT_TRUE(first->IsClaimed() && mailbox.HasUnclaimedMails());

    // No answer has been queued yet and this delete ends in an error, after which both mails must
    // still be there for the next one.
    EXPECT_EQ(Await(mailbox.ApiMailboxDelete()), ApiResponseType::Error);
    // The server lists what it deleted. Mail a leaves, and the uid that the mailbox doesn't hold
    // is passed over.
    _answers = {R"({"Reason":1,"Value":{"Mails":[{"Uid":"a"},{"Uid":"unknown"}]}})"};
    EXPECT_EQ(Await(mailbox.ApiMailboxDelete()), ApiResponseType::Success);
    ASSERT_EQ(mailbox.GetMailbox().size(), 1u);
    EXPECT_EQ(mailbox.GetMailbox()[0]->Uid(), "b");
}

TEST_F(FeatureManagersTest, ADungeonTakesItsNewStateOnlyFromAnOkAnswer) {
    DungeonManager& dungeons = DungeonManager::Instance();
    dungeons.UpdateDungeonResponses(SDailyDungeon{.DungeonId = 1, .LatestClearLevel = 1});
    const auto dungeon = dungeons.GetAllDungeons().at(0);
    // The first answer has Reason 2 but still carries a dungeon at level 9. Taking its value
    // without checking the reason would show up as a 9 below. The second has Reason 1, and its
    // level 2 is accepted.
    _answers = {R"({"Reason":2,"Value":{"Dungeon":{"DungeonId":1,"LatestClearLevel":9}}})",
                R"({"Reason":1,"Value":{"Dungeon":{"DungeonId":1,"LatestClearLevel":2}}})"};

    EXPECT_FALSE(Await(dungeons.ApiSweepDungeon(dungeon, 1, DailyDungeonUsageType::Key)));
    EXPECT_EQ(dungeon->LastClearedLevel(), 1);
    EXPECT_TRUE(Await(dungeons.ApiCompleteDungeon(dungeon, 2, DailyDungeonUsageType::Ad, 7)));
    // The path carries the dungeon, the level, the way it was paid for and the pet, in that order.
    EXPECT_EQ(RequestsTo("/dungeon/1/level/2/type/Ad/pet/7/complete"), 1);
    EXPECT_EQ(dungeon->LastClearedLevel(), 2);
}

TEST_F(FeatureManagersTest, AWonTrialClearsEveryGoalItMetAndNoneTwice) {
    // Each case gives the monster, the trials already completed, the turns and pet of the win, and
    // the trial ids that should be new. In the third, 111 and 113 are already done, so only 112 is
    // returned although all three goals are met.
    const struct {
        int MonsterId;
        std::string Completed;
        int Turns, PetId;
        std::vector<int> Cleared;
    } cases[] = {
        // Trials of 1001: a win, five turns at most, a fire or forest pet. Of 1002: a win, a rare pet at most.
        {1001, "", 5, 101, {111, 112, 113}}, {1001, "", 6, 103, {111}}, {1001, "111,113", 5, 104, {112}},
        {1002, "", 6, 103, {121, 123}},      {1002, "", 6, 104, {121}},
    };
    for (const auto& [monsterId, completed, turns, petId, expected] : cases) {
        // The completed ids go into the JSON array as written, so an empty string gives an empty
        // array and "111,113" gives two numbers.
        TakeSnapshot(Format(R"("CompletedTrials":[{0}])", completed));
        // Only the winner, the turn count and the player's pet are filled in, as these are what
        // the goals in the table look at.
        const auto record = MakeRef<BattleRecord>();
        record->PlayerWon = true;
        record->TurnCount = turns;
        record->BattlePetPlayer = MakeRef<BattlePet>(MakeRef<InstancePet>(petId, 1, 1), 0);

        std::vector<int> cleared;
        for (const auto& trial :
             TrialManager::Instance().NewlyClearedTrials(MakeRef<InstanceMonsterTrial>(monsterId), record))
            cleared.push_back(trial->TrialId());
        EXPECT_EQ(cleared, expected) << monsterId << " with pet " << petId << " in " << turns << " turns";
    }
}

TEST_F(FeatureManagersTest, TheLotteryEndsAtItsDrawTime) {
    LotteryManager& lottery = LotteryManager::Instance();
    EXPECT_FALSE(lottery.HasLottery() || lottery.Expired());
    // The time is read once and used for both updates, so the first draw lies one second ahead of
    // it and the second falls exactly on it.
    const DateTime now = DateTimeManager::Instance().GetServerTimestamp();
    lottery.UpdateLotteryEvent(
        SLotteryEvent{.CurrentLottery = SLottery{4, 100, now.AddSeconds(1)}, .UserLottery = SUserLottery{1, 3}});
    EXPECT_TRUE(lottery.HasLottery());

    // A draw time equal to the reading already counts as expired. This update carries no user
    // part, so the 3 from the first one stays and the count below is the requirement less 3.
    lottery.UpdateLotteryEvent(SLottery{4, 100, now});
    EXPECT_TRUE(lottery.Expired() && !lottery.HasLottery());
    EXPECT_EQ(lottery.LuckyBallRollCount(), lottery.LuckyBallRollRequirement() - 3);
}

TEST_F(FeatureManagersTest, ARequestBecomesAFriendshipOverOneProfile) {
    SocialManager& social = SocialManager::Instance();
    // The second record has no profile. It is left out without stopping the rest, which is why the
    // friend list below holds bo alone.
    const auto records = FromJson<std::vector<SFriendBase>>(R"([{"Uid":"r","Profile":{"Uid":"bo"}},{"Uid":"broken"}])");
    social.UpdateOutgoingRequest(records);
    const auto profile = social.GetProfile("bo");
    ASSERT_TRUE(profile && social.IsOutgoingRequest("bo"));

    int changes = 0;
    social.FriendListUpdatedEvt.Add([&] { ++changes; });
    social.UpdateFriends(records);
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(social.FriendListUids(), ElementsAre("bo"));
    // The same records now arrive as friends, and bo has to leave the outgoing requests, so that
    // one person isn't listed both ways.
    EXPECT_TRUE(social.GetFriend("bo") && !social.IsOutgoingRequest("bo"));

    social.RemoveFriend("bo");
    EXPECT_FALSE(social.GetFriend("bo"));
    // The comparison is with the object fetched while bo was only a request. The profile outlives
    // both the request and the friendship.
    EXPECT_TRUE(social.GetProfile("bo") == profile);
}

TEST_F(FeatureManagersTest, TimelineRecordsStayNewUntilTheyAreViewed) {
    SocialManager& social = SocialManager::Instance();
    TakeSnapshot(R"("Level":1)");
    // Acts out a new sign-in: memory is cleared, the saved records are loaded and the server's
    // list is applied. What is remembered from one call to the next therefore has to come from
    // storage.
    const auto signInWith = [&](const SocialManager::Uids& records) {
        social.Clear();
        social.LoadTimelineCache();
        social.UpdateTimelineCache(records);
        return social.HasNewActivity();
    };
    EXPECT_TRUE(signInWith({"a", "b"}));
    EXPECT_FALSE(signInWith({}));
    // The same two records are new again, because being received once doesn't mark them as seen.
    // An empty list in between changes nothing either.
    EXPECT_TRUE(signInWith({"a", "b"}));
    // Viewing stores the ids joined by a bar. At the next sign-in b is found among them and no
    // longer counts as new.
    social.ActivityViewed();
    EXPECT_EQ(World::Get<PlainPrefs>().GetString("kZem_me_Timeline"), "a|b");
    EXPECT_FALSE(signInWith({"b"}));
}

TEST_F(FeatureManagersTest, TheAiClientEscapesItsPromptAndKeepsItsKeyOutOfTheLog) {
    MainApp::AppConfig()->AiServiceUrl = "http://ai";
    MainApp::AppConfig()->GoogleApiKey = "KEY";
    _answers = {"answer"};
    Display::Install({.Offscreen = true});
    const Picture picture(2, 2);
    // The expected data goes through the same codec and Base64 step as the client's, so the body
    // can be compared in full without a fixed copy of the image.
    const std::string png = Crypto::ToBase64(World::Get<Assets>().Codec().EncodePng(picture));
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(Await(GoogleAiStudio::Instance().SendImageToGeminiAPI(picture, "say \"hi\"\r\n")), "answer");
    // The key is part of the request address, so logging the full address would give it away. The
    // log check further down looks for exactly that.
    EXPECT_EQ(_requests.at(0).Url, "http://ai/v1beta/models/gemini-1.5-flash:generateContent?key=KEY");
    // The prompt holds real quotes and a real line break. In this raw string the backslashes are
    // literal, so the body must carry them as JSON escapes.
    EXPECT_EQ(_requests[0].Body,
              R"({"contents":[{"parts":[{"text":"say \"hi\"\r\n"},{"inline_data":{"mime_type":"image/jpeg","data":")" +
                  png + R"("}}]}]})");

    // The one queued answer is used up, so from here the usual response applies. A refusal gives
    // an empty string and one logged error with the status text.
    _usualResponse = {403, "denied", "Forbidden"};
    EXPECT_EQ(Await(GoogleAiStudio::Instance().SendImageToGeminiAPI(picture, "")), "");
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("Error: Request failed: Forbidden"));
    EXPECT_THAT(_log.OtherLines(), testing::Each(testing::Not(testing::HasSubstr("KEY"))));

    // The client encodes the picture itself: one that cannot be encoded is an error like a refusal, and goes nowhere.
    EXPECT_EQ(Await(GoogleAiStudio::Instance().SendImageToGeminiAPI(Picture(), "")), "");
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(testing::StartsWith("Error: ")));
    // The two are the answered request and the refused one; the empty picture adds none.
    EXPECT_EQ(_requests.size(), 2u);
}

TEST_F(FeatureManagersTest, TheAttributionServicesLinesArePrintedWithoutTheDebugLog) {
    MainApp::AppConfig()->EnableDebugLog = false;
    TakeSnapshot(R"("DisplayName":"Ann")");
    // The snapshot may have written lines of its own, and the check below compares the whole list,
    // so the log is emptied first.
    _log.ForgetOtherLines();
    AnalyticsManager::Instance().LogLoggedIn();
    AnalyticsManager::Instance().LogAds(AdInfo{.AdNetwork = "sandbox", .Revenue = 0.5, .AdId = "ad"});
    AnalyticsManager::Instance().LogLevelAchieved(3);
    // The match is exact and ordered. The login gives one line and the ad gives two, the details
    // and the revenue, while the level call adds nothing. Fields of the ad that were not set are
    // printed empty.
    EXPECT_THAT(_log.OtherLines(),
                ElementsAre("Log Logged In [Analytics]",
                            "Log Ads: [adUnitId: , adNetwork: sandbox, revenue: 0.5, instanceId: , instanceName: , "
                            "adFormat: , placementName: , adId: ad]",
                            "Ad revenue from sandbox: USD 0.5"));
}

TEST_F(FeatureManagersTest, TheRewardedViewCounterCountsUpAndStopsAtItsLargestValue) {
    // The setting is stored as text, so the counter has to be parsed before it is raised: "41" and
    // two views make 43.
    TakeSnapshot(R"("Settings":{"rewarded_views":"41"})");
    AnalyticsManager::Instance().IncreaseRewardedAdViewCount();
    AnalyticsManager::Instance().IncreaseRewardedAdViewCount();
    EXPECT_EQ(AccountManager::Instance().Player()->GetSettingOrDefault("rewarded_views", 0), 43);

    // Past the largest value the count would turn negative.
    TakeSnapshot(R"("Settings":{"rewarded_views":"2147483647"})");
    AnalyticsManager::Instance().IncreaseRewardedAdViewCount();
    // 2147483647 is the largest 32-bit signed value, so one more view leaves the count where it
    // is.
    EXPECT_EQ(AccountManager::Instance().Player()->GetSettingOrDefault("rewarded_views", 0), 2147483647);
}

}  // namespace
}  // namespace Zorvala
