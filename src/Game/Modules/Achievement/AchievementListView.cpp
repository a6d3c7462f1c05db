/*
 * Turns a set of achievements into rows and handles taps on them. SetData keeps the raw list, and
 * RefreshList rebuilds the models from it and raises ListRefreshedEvt. Claiming asks the server
 * first, then launches the reward flights from the row and refreshes the list before waiting for
 * them to end.
 */
#include "Game/Modules/Achievement/AchievementListView.h"

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/ClaimFlights.h"

namespace Zorvala {

namespace {

constexpr int kRefreshDelayMs = 200;

}  // namespace

ZORVALA_COMPONENT(AchievementListView);

void AchievementListView::SetData(AchievementList achievements) {
    _rawData = std::move(achievements);
    RefreshList();
}

int AchievementListView::ClaimedCount() const {
    return static_cast<int>(std::ranges::count_if(_rawData, [](const auto& each) { return each->Claimed(); }));
}

void AchievementListView::RefreshList() {
    std::vector<AchievementListItemModel> models;
    for (const auto& achievement : _rawData) models.push_back({achievement});
    SetData(std::move(models));
    ListRefreshedEvt();
}

void AchievementListView::OnIconClicked(const Ref<AchievementListItemView>& view) {
    const Ref<InstanceAchievement> achievement = view->Model.Achievement;
    if (!achievement || achievement->Claimed()) return;

    if (achievement->CanClaim()) {
        ClaimAchievement(view).Forget();
    } else {
        AchievementManager::Instance().GoTo(achievement);
    }
}

Task<> AchievementListView::ClaimAchievement(Ref<AchievementListItemView> view) {
    const Ref<InstanceAchievement> achievement = view ? view->Model.Achievement : nullptr;
    // insert reports false for an id that is already there, so a second tap during a running claim
    // ends here. The guard below removes the id on every way out.
    if (!achievement || !_claimingIds.insert(achievement->AchievementId()).second) co_return;
    const ScopeGuard claiming([this, achievement] { _claimingIds.erase(achievement->AchievementId()); });
    const TopMenuPause pause = TopMenuPause::Take();

    if (!(co_await AchievementManager::Instance().ApiClaimAchievement(achievement)).IsSuccess()) co_return;
    // The view may have stopped during the server call, so this is tested again before the row is
    // touched.
    if (!IsRunning()) co_return;

    view->UpdateViews();
    co_await NextFrame();
    const auto flights = co_await LaunchClaimFlightsAsync(view->AchievementView()->ResourcePoolView()->SpawnedList());
    // The launch already ends one interval after the last flight left; a row without rewards still waits that long.
    if (flights.empty()) co_await Delay(kRefreshDelayMs);
    if (IsRunning()) RefreshList();
    // The pause and the claiming id last as long as this coroutine, and so until the flights have
    // ended.
    co_await WhenAll(flights);
}

}  // namespace Zorvala
