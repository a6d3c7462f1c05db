/*
 * Shows star quests in a fixed set of slots and claims the finished ones in turn. TransitInStarted
 * fills the slots and then starts the claiming without waiting for it. Each round waits for the
 * claim, the reward page and the flight of the rewards before it looks for another finished quest.
 */
#include "Game/Modules/StarMilestone/PageStarQuest.h"

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Achievement/AchievementView.h"
#include "Game/Modules/StarMilestone/StarGoalCounter.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageStarQuest);

void PageStarQuest::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("achievementViews", _achievementViews);
}

void PageStarQuest::TransitInStarted() {
    _closeButton->OnClick(this, &PageStarQuest::ClosePage);
    ZorvalaPage::TransitInStarted();
    FillSlots();
    AutoClaimStarQuest().Forget();
}

void PageStarQuest::FillSlots() {
    const AchievementManager& manager = AchievementManager::Instance();
    const int slots = static_cast<int>(_achievementViews.size());
    AchievementList quests{manager.GetLatestUnlockStarQuest()};
    // The latest quest takes one slot, hence slots - 1.
    std::ranges::copy(manager.GetNextUnlockStarQuest(slots - 1), std::back_inserter(quests));
    // Earlier quests get the slots still free: with 5 slots and 2 later quests, 3 are taken and 2
    // are requested. The total must not exceed the slots, because at() throws beyond the last
    // view.
    std::ranges::copy(manager.GetPrevUnlockStarQuest(slots - static_cast<int>(quests.size())),
                      std::back_inserter(quests));
    for (size_t i = 0; i < quests.size(); ++i) _achievementViews.at(i)->SetUi(quests[i]).Forget();
}

Task<> PageStarQuest::AutoClaimStarQuest() {
    AchievementManager& manager = AchievementManager::Instance();
    while (manager.HasUnclaimedStarQuestCompletion()) {
        StopAutoRoll();
        // Input is blocked only during the claim. It is released before the reward page opens, so
        // the player can act on that page.
        ScopeGuard blocker = BlockInput();
        // Held across the claim and the reward page, then handed over to the wait for the flights.
        // Each round takes a new one.
        TopMenuPause pause = TopMenuPause::Take();
        const auto claim = co_await manager.ApiClaimAchievement(manager.GetLatestUnlockStarQuest());
        blocker.Release();
        // Stopping here keeps a failing claim from being repeated while the quest stays unclaimed.
        if (!claim.IsSuccess()) break;

        co_await PageManager::Instance().ShowCollectResourcesAsync(
            {.Resources = claim.Data, .TitleType = CollectResourceTitleType::CollectionMilestone});
        // The page is gone before its rewards have landed in the counters.
        co_await MainCanvas()->CollectResourceView->ResumeAfterFlightsAsync(std::move(pause));
    }
}

}  // namespace Zorvala
