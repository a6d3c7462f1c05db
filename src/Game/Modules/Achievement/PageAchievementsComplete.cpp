/*
 * Shows the achievements it was opened with and claims them all in one server call. After success
 * the rewards page takes over, and this page closes once that has ended; after a failure it stays
 * open for another try.
 */
#include "Game/Modules/Achievement/PageAchievementsComplete.h"

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Achievement/AchievementListView.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageAchievementsComplete);

void PageAchievementsComplete::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("claimButton", _claimButton);
    fields.Required("listView", _listView);
}

void PageAchievementsComplete::OnCreate() {
    _claimButton->OnClickAsync(this, &PageAchievementsComplete::ClaimClickAsync);
}

void PageAchievementsComplete::TransitInStarted() {
    _listView->SetData(Data().Data);
    ZorvalaPage::TransitInStarted();
}

Task<> PageAchievementsComplete::ClaimClickAsync() {
    // The flag is raised before the first wait, so a second click cannot send the same ids again.
    if (_isClaiming) co_return;
    ScopeGuard claiming = RaiseFlag(_isClaiming);
    TopMenuPause pause = TopMenuPause::Take();

    std::vector<int> ids;
    // The ids come from the list handed over on opening, so exactly the achievements shown are
    // claimed. This batch does not raise AchievementClaimedEvt.
    for (const auto& achievement : Data().Data) ids.push_back(achievement->AchievementId());
    const auto answer =
        co_await APIManager::Instance().DoServerCall([ids](APIManager& api) { return api.ClaimAchievements(ids); });
    if (!answer.IsOk()) {
        MainAppDialogues::ShowGenericDialogue("Error", answer.Message, {.ShowCloseButton = true});
        // Leaving here lets the guard lower the flag, so the button works again.
        co_return;
    }

    // From here the flag stays raised for good: the achievements are claimed, and clicks must do
    // nothing until the page closes.
    claiming.Dismiss();
    // The pause is handed over by its id, so it can outlast this step and end with the rewards
    // page.
    co_await PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = RewardDisplay::FromRecords(*answer.Value), .TopMenuUpdatePauseId = pause.HandOver()});
    ClosePage();
}

}  // namespace Zorvala
