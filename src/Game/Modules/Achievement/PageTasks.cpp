/*
 * Shows the day's tasks, a count of those claimed, the time left in the day and the daily
 * milestone with its reward. Filling the list leads to its refresh event, which rewrites the count
 * and then the milestone, so one RefreshList call brings the page up to date. The milestone is
 * claimed here through the achievement manager, while single tasks are claimed by the list view.
 * The last two methods let other code find or claim a task by its category.
 */
#include "Game/Modules/Achievement/PageTasks.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/AchievementListView.h"
#include "Game/Modules/Achievement/ClaimFlights.h"
#include "Game/Modules/Achievement/PageAchievements.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {

namespace {

Ref<InstanceAchievement> DailyMilestone() {
    const AchievementList milestones = AchievementManager::Instance().GetDailyMilestones();
    // Only the first milestone to arrive is used; with none, callers get null and must check for
    // it.
    return milestones.empty() ? nullptr : milestones.front();
}

}  // namespace

ZORVALA_COMPONENT(PageTasks);

void PageTasks::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("achievementCountLabel", _achievementCountLabel);
    fields.Required("countdownTimer", _countdownTimer);
    fields.Required("closeButton", _closeButton);
    fields.Required("achievementButton", _achievementButton);
    fields.Required("milestoneButton", _milestoneButton);
    fields.Required("milestoneView", _milestoneView);
    fields.Required("dailyListView", _dailyListView);
}

void PageTasks::OnCreate() {
    _closeButton->OnClick(this, &PageTasks::ClosePage);
    _achievementButton->OnClick(this, &PageTasks::GoToAchievement);
    _milestoneButton->OnClickAsync(this, &PageTasks::MilestoneClicked);
    // Subscribed before TransitInStarted gives the list its data, so the first refresh already
    // reaches the labels.
    _dailyListView->ListRefreshedEvt.Add(this, &PageTasks::DailyListViewOnListRefreshedEvt);
    _countdownTimer->StartTimer(DateTimeManager::Instance().SecondsToEndOfDay());
}

void PageTasks::TransitInStarted() {
    RefreshList();
    ZorvalaPage::TransitInStarted();
}

void PageTasks::RefreshList() {
    AchievementList tasks = AchievementManager::Instance().GetDailyAchievements();
    // Locked tasks are removed before the list gets its data, so they do not count in the total on
    // the label either.
    std::erase_if(tasks, [](const auto& task) { return !task->IsUnlocked(); });
    // Highest sort value first: 10, 30, 20 becomes 30, 20, 10. Tasks with equal values stay in
    // order of arrival.
    std::ranges::stable_sort(tasks, std::greater(), [](const auto& task) { return task->Sort(); });
    _dailyListView->SetData(std::move(tasks));
}

void PageTasks::DailyListViewOnListRefreshedEvt() {
    _achievementCountLabel->SetText(
        Format("Tasks completed for today {0}/{1}", _dailyListView->ClaimedCount(), _dailyListView->RawData().size()));
    RefreshMilestone();
}

void PageTasks::RefreshMilestone() {
    // Without a milestone the view is left as it is. The banner may still be loading when this
    // returns.
    if (const auto milestone = DailyMilestone()) _milestoneView->SetUi(milestone).Forget();
}

void PageTasks::GoToAchievement() {
    PageOpening::OpenPage<PageAchievements>(PageLayer::Dialogue);
}

Task<> PageTasks::MilestoneClicked() {
    const Ref<InstanceAchievement> milestone = DailyMilestone();
    // All checks come before the flag is raised, so a click that cannot claim has no effect on a
    // later one.
    if (_isClaimingMilestone || !milestone || !milestone->CanClaim()) co_return;
    const ScopeGuard claiming = RaiseFlag(_isClaimingMilestone);
    const TopMenuPause pause = TopMenuPause::Take();

    // On failure the guards end with the method, and the button can be used again.
    if (!(co_await AchievementManager::Instance().ApiClaimAchievement(milestone)).IsSuccess()) co_return;

    RefreshMilestone();
    // The milestone view is refreshed first, so the flights start from the icons it holds after
    // the claim.
    const auto flights = co_await LaunchClaimFlightsAsync(_milestoneView->ResourcePoolView()->SpawnedList());
    RefreshList();
    // The list is refreshed while rewards may still be flying, but the flag and the menu pause are
    // held until the last has landed.
    co_await WhenAll(flights);
}

Ref<AchievementListItemView> PageTasks::GetListItemView(AchievementCategory category) const {
    const AchievementList& tasks = _dailyListView->RawData();
    // Finds the first task of the category; a category can be missing because its tasks are locked
    // or filtered out.
    const auto found = std::ranges::find(tasks, category, [](const auto& task) { return task->AchievementCategory(); });
    if (found == tasks.end()) return nullptr;
    // The position in the raw data serves as the row index, so both must keep the same order.
    return _dailyListView->GetItemViewIfVisible(static_cast<int>(found - tasks.begin()));
}

void PageTasks::ClaimAchievement(AchievementCategory category) {
    // Not awaited: the caller goes on at once and does not learn how the claim ends.
    _dailyListView->ClaimAchievement(GetListItemView(category)).Forget();
}

}  // namespace Zorvala
