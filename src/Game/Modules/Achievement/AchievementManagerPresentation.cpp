/*
 * Plays the pages for milestones and star quests that a roll has completed, one after another,
 * while the machine is paused. Both loops start from the cached star total and move it forward
 * after each page, so the next page counts on from where the last one stopped. Milestones are only
 * shown, whereas a star quest is first claimed from the server and then shown.
 */
#include "Base/Format.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceStarMilestone.h"
#include "Game/MainApp.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Game/Modules/StarMilestone/PageStarMilestoneAnimation.h"
#include "Game/Modules/StarMilestone/PageStarQuestAnimation.h"
#include "Game/Modules/StarMilestone/StarGoalCounter.h"
#include "Game/Modules/Tutorial/TutorialManager.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

// What the stars of a roll have brought, shown one step at a time.

namespace {

Task<> ShowMilestoneAsync(int startStarCount, const DStarMilestone* reached, const DStarMilestone* next) {
    const auto milestone = MakeRef<InstanceStarMilestone>(reached);
    // Auto roll is stopped before the page opens, and the steps after it run only once the player
    // has left the page.
    StopAutoRoll();
    co_await PageManager::WaitUntilPageIsRemoved(PageManager::Instance().OpenPage<PageStarMilestoneAnimation>(
        {.StartStarCount = startStarCount,
         .StarMilestone = milestone,
         .NextMilestone = MakeRef<InstanceStarMilestone>(next)},
        PageLayer::Overlay));

    AnalyticsManager::Instance().LogLevelAchieved(reached->IStarMilestoneLevel());
    // Awaited, so that the next milestone's page cannot open over a running tutorial.
    co_await TutorialManager::Instance().StartMilestoneTutorialAsync(milestone);
}

}  // namespace

Task<> AchievementManager::ShowCompletedStarMilestone() {
    const ScopeGuard paused = MainApp::Instance().PauseGachapon();
    while (const DStarMilestone* reached = GetMilestoneByProgress(_cachedStarTotal)) {
        // Stops at the milestone that the player is still heading for. With milestones at 10, 20
        // and 30, a cached total of 8 and 25 current stars, it shows 10, then 20, and breaks at
        // 30.
        if (reached->IStarCount() >= GetCurrentMilestoneTotal()) break;
        co_await ShowMilestoneAsync(_cachedStarTotal, reached, GetMilestoneByProgress(reached->IStarCount()));
        // Moving the start up to the milestone just shown makes the next lookup return the one
        // after it; without this the loop would repeat the same page.
        _cachedStarTotal = reached->IStarCount();
    }
}

Task<> AchievementManager::ShowCompletedStarQuest() {
    MainApp::Log("Star Quest ShowCompletedStarQuest Started");
    const ScopeGuard paused = MainApp::Instance().PauseGachapon();
    while (true) {
        // Read afresh on each pass, since a claim changes what is claimable.
        const AchievementList quests = GetAllClaimableStarQuestAchievements();
        if (quests.empty()) break;
        const Ref<InstanceAchievement> quest = quests.front();

        MainApp::Log(Format("Clamming Star Quest {0}", quest->AchievementId()));
        StopAutoRoll();
        TopMenuPause pause = TopMenuPause::Take();
        // A failed claim leaves the quest claimable, so going on would pick the same quest again
        // without end.
        if (!(co_await ApiClaimAchievement(quest)).IsSuccess()) break;

        const PageHandle page = PageManager::Instance().OpenPage<PageStarQuestAnimation>(
            {.StartStarCount = _cachedStarTotal, .StarQuest = quest}, PageLayer::Overlay);
        const Ref<PageStarQuestAnimation> shown =
            co_await PageManager::WaitUntilPageTransitedIn<PageStarQuestAnimation>(page);
        // The claim has credited the rewards already, and the page flies them into the counters: the HUD takes the
        // new total behind the page once they have landed, or the counters would add them a second time.
        co_await WaitUntil([&] { return page->HasEnded() || !shown || shown->HasLaunchedReward(); });
        co_await MainCanvas()->CollectResourceView->ResumeAfterFlightsAsync(std::move(pause));
        co_await PageManager::WaitUntilPageIsRemoved(page);
        // Moves to the quest's target and not to the player's current stars, so a further quest
        // still has a stretch to count through.
        _cachedStarTotal = quest->TotalProgress();
    }
}

}  // namespace Zorvala
