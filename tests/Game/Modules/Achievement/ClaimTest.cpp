/*
 * Drives achievement claims through the running game and checks that quests, pages and the top bar
 * agree once a claim has ended or failed. A test first writes progress to the back end through
 * Stage, then starts the claim by a manager call, a tap or a list view. It pumps the game until
 * the claim's task is done or a condition holds. Network().Faults sets the conditions: it drops or
 * delays chosen requests and stays in force until replaced, so a test that retries after a refusal
 * clears it first.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/MainApp.h"
#include "Game/Modules/Achievement/AchievementListView.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Achievement/AchievementView.h"
#include "Game/Modules/Achievement/AutoClaimManager.h"
#include "Game/Modules/Achievement/PageTasks.h"
#include "Game/Modules/StarMilestone/PageStarQuest.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/Tables/DAchievement.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

// Sets the counter to exactly the quest's goal, which finishes the quest without claiming it.
// Quests with the same category and IValue share one counter, so the last call decides its value.
void Finish(Backend::QuestLog& log, const InstanceAchievement& quest) {
    log.Counts[static_cast<int>(quest.AchievementCategory())][quest.DAchievement()->IValue()] = quest.TotalProgress();
}

class ClaimTest : public GameTest {
protected:
    void RefuseClaims() {
        // Only PUT requests are dropped, so reads are still answered while claims fail.
        game.Network().Faults = [](const HttpRequest& request) {
            return HttpFault{.DropRequest = request.Method == "PUT"};
        };
    }

    /// Finishes the latest star quest on the back end.
    Ref<InstanceAchievement> FinishStarQuest() {
        // The quest is picked before the back end changes, so the caller holds the very one that
        // was finished.
        const Ref<InstanceAchievement> quest = AchievementManager::Instance().GetLatestUnlockStarQuest();
        Stage(game, [&](Backend::Play& play) { Finish(play.Me.Quests, *quest); });
        return quest;
    }

    /// Finishes and claims every daily task on the back end; gives the first chest, which that opens.
    Ref<InstanceAchievement> ClaimEveryDailyTask() {
        AchievementManager& manager = AchievementManager::Instance();
        Stage(game, [&](Backend::Play& play) {
            for (const auto& task : manager.GetDailyAchievements()) {
                Finish(play.Me.Today.Quests, *task);
                // The count alone would leave the task waiting for its claim; its id in Claimed
                // marks the reward as already taken.
                play.Me.Today.Quests.Claimed.insert(task->AchievementId());
            }
        });
        return manager.GetDailyMilestones().front();
    }

    // Each round looks the buttons up afresh, because a press may close one page and open another.
    // The clicks are not awaited; half a second of game time and a settle let them take effect
    // before `done` is asked.
    void PressUntil(const std::string& button, const std::function<bool()>& done) {
        game.Until(
            "the pages to be dismissed",
            [&] {
                for (const std::string& name : {button, std::string("collect"), std::string("skip")}) {
                    if (const Ref<Node> found = game.FindButton(name))
                        found->GetComponent<ZorvalaButton>()->ClickAsync();
                }
                game.Seconds(0.5f);
                game.Settle();
                return done();
            },
            300);
    }
};

TEST_F(ClaimTest, ClaimAllCanBeTriedAgainAfterAFailure) {
    const Task<> check = AutoClaimManager::Instance().CheckAchievementAutoClaimAsync();
    game.WaitForPage("PageAchievementsComplete");
    // A second check returns a finished task at once while the first still waits on its page, so
    // the two don't compete.
    EXPECT_TRUE(AutoClaimManager::Instance().CheckAchievementAutoClaimAsync().IsDone());

    RefuseClaims();
    game.Tap("claimAll");
    game.WaitForPage("PageGenericDialogue");
    game.TakeErrors();
    game.Network().Faults = nullptr;
    game.Tap("close");

    // The page outlives the refused claim: its button is tapped again without a new check, and the
    // first check's task is the one that ends.
    game.Tap("claimAll");
    PressUntil("collect", [&] { return check.IsDone(); });
    EXPECT_FALSE(AchievementManager::Instance().HasUnClaimedAllTime());
    ExpectHudInStep(game);
}

TEST_F(ClaimTest, FinishedStarQuestsAreClaimedAndShownAfterARoll) {
    const Ref<InstanceAchievement> quest = FinishStarQuest();
    const Task<> shown = AchievementManager::Instance().ShowCompletedStarQuest();
    game.WaitForPage("PageStarQuestAnimation");
    // The quest is already claimed when the animation opens, so the page shows a result that the
    // back end has granted.
    EXPECT_TRUE(quest->Claimed());

    PressUntil("continue", [&] { return shown.IsDone(); });
    EXPECT_FALSE(AchievementManager::Instance().HasUnclaimedStarQuestCompletion());
    EXPECT_FALSE(MainApp::Instance().IsGachaponPaused());
    ExpectHudInStep(game);
}

// The tasks tutorial leaves its claim running, and the roll's star quest is claimed at once after it. Were the second
// claim answered first, the first answer's snapshot, taken before the second claim, would undo it on screen.
TEST_F(ClaimTest, AClaimThatFollowsAnotherStillUnderWayIsMadeAfterIt) {
    AchievementManager& manager = AchievementManager::Instance();
    const Ref<InstanceAchievement> task = manager.GetDailyAchievements().front();
    Stage(game, [&](Backend::Play& play) { Finish(play.Me.Today.Quests, *task); });
    const Ref<InstanceAchievement> quest = FinishStarQuest();
    const std::string taskClaim = "/achievement/" + std::to_string(task->AchievementId());
    game.Network().Faults = [taskClaim](const HttpRequest& request) {
        // The leading slash in `taskClaim` keeps ids apart: "/achievement/12" does not match a URL
        // ending in "/achievement/112". Only the first claim is held back, so an unqueued second
        // one would overtake it.
        return HttpFault{.DelaySeconds = request.Url.ends_with(taskClaim) ? 1.0f : 0};
    };

    const auto first = manager.ApiClaimAchievement(task), second = manager.ApiClaimAchievement(quest);
    game.Until("both claims to end", [&] { return first.IsDone() && second.IsDone(); });
    EXPECT_TRUE(first.Result().IsSuccess() && second.Result().IsSuccess());
    EXPECT_TRUE(task->Claimed());
    EXPECT_TRUE(quest->Claimed());
    ExpectHudInStep(game);
}

TEST_F(ClaimTest, AFailedStarQuestClaimFreesTheMachine) {
    const Ref<InstanceAchievement> quest = FinishStarQuest();
    RefuseClaims();
    // With the claim refused, the showing has to end by itself, as no button is pressed here.
    game.Await(AchievementManager::Instance().ShowCompletedStarQuest());
    game.TakeErrors();

    EXPECT_TRUE(quest->CanClaim());
    EXPECT_FALSE(MainApp::Instance().IsGachaponPaused());
    ExpectHudInStep(game);
}

TEST_F(ClaimTest, TheStarQuestPageClaimsWhatIsFinished) {
    FinishStarQuest();
    PageOpening::OpenPage<PageStarQuest>(PageLayer::Overlay);
    PressUntil("collect", [&] {
        // Both halves are needed: the last quest may be claimed while a reward page still lies
        // over the star quest page.
        return !AchievementManager::Instance().HasUnclaimedStarQuestCompletion() &&
               game.PageStack().back() == "PageStarQuest";
    });
    ExpectHudInStep(game);
}

TEST_F(ClaimTest, TheDailyChestOpensOnceEnoughTasksAreClaimed) {
    const Ref<InstanceAchievement> chest = ClaimEveryDailyTask();
    game.Tap("tasks");
    game.Tap("chest");
    game.Until("the chest to open", [&] { return chest->Claimed(); });
    ExpectHudInStep(game);
}

// A chest whose page closes while its claim is under way still gives the top bar back once the claim has ended.
TEST_F(ClaimTest, TheDailyChestsClaimEndsQuietlyWhenItsPageHasGone) {
    const Ref<InstanceAchievement> chest = ClaimEveryDailyTask();
    game.Tap("tasks");
    bool asked = false;
    game.Network().Faults = [&](const HttpRequest& request) {
        if (request.Method != "PUT") return HttpFault();
        // Tells the test that the claim has been sent, so the pages close during its one-second
        // delay and not before it.
        asked = true;
        return HttpFault{.DelaySeconds = 1};
    };
    game.Tap("chest");
    game.Until("the claim to be asked for", [&] { return asked; });
    PageManager::Instance().CloseAllPagesUntilLobby();
    game.Until("the chest to open", [&] { return chest->Claimed(); });
    game.Network().Faults = nullptr;
    game.Seconds(3);
    game.Settle();
    EXPECT_FALSE(MainApp::Instance().TopMenuView()->IsPaused());
    ExpectHudInStep(game);
}

TEST_F(ClaimTest, AClaimedRowRebuildsItsListOneIntervalAfterItsLastRewardLeft) {
    constexpr int kFramesBetweenFlights = 12;
    AchievementManager& manager = AchievementManager::Instance();
    const Ref<InstanceAchievement> task = manager.GetDailyAchievements().front();
    Stage(game, [&](Backend::Play& play) { Finish(play.Me.Today.Quests, *task); });
    game.Tap("tasks");
    const Ref<PageTasks> page = game.WaitForPage<PageTasks>();
    game.Settle();
    const Ref<AchievementListView> list = page->GetNode()->GetComponentInChildren<AchievementListView>();
    const Ref<AchievementListItemView> row = page->GetListItemView(task->AchievementCategory());
    // Counted before the claim, which rebuilds the list.
    const int rewards = std::ssize(row->AchievementView()->ResourcePoolView()->SpawnedList());
    ASSERT_GT(rewards, 0);

    int frame = 0, firstFlight = -1, rebuilt = -1;
    list->ListRefreshedEvt.Add(list, [&] {
        // Keeps the first rebuild only. Were there none, -1 would remain and the comparison below
        // would fail.
        if (rebuilt < 0) rebuilt = frame;
    });
    const Task<> claim = list->ClaimAchievement(row);
    // The row's claim is still running, so a repeated one returns finished and pays nothing twice.
    EXPECT_TRUE(list->ClaimAchievement(row).IsDone());
    game.Until("the rewards to land", [&] {
        if (firstFlight < 0 && MainCanvas()->CollectResourceView->HasBurst()) firstFlight = frame;
        ++frame;
        return claim.IsDone();
    });

    ASSERT_GE(firstFlight, 0);
    // Three rewards, for example, leave at frames 0, 12 and 24 after the first, and the rebuild is
    // due at 36, one interval after the last.
    EXPECT_NEAR(rebuilt - firstFlight, rewards * kFramesBetweenFlights, 1);
    EXPECT_FALSE(MainCanvas()->CollectResourceView->HasBurst());
    EXPECT_TRUE(row->Model.Achievement->Claimed());
    ExpectHudInStep(game);
}

}  // namespace

}  // namespace Zorvala
