/*
 * Leads the player through the login calendars one after another. Opening the page queues them
 * all, and UpdateCalendar takes the front one and draws its days. A click claims today's reward,
 * flies it to the player and then moves on through CloseCalendar, which swaps in the next calendar
 * or closes the page when the queue is empty.
 */
#include "Game/Modules/Progression/PageDailyLogins.h"

#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceCalendar.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Achievement/ClaimFlights.h"
#include "Game/Modules/Progression/CalendarManager.h"
#include "Game/Modules/Progression/DailyDayItem.h"

namespace Zorvala {

namespace {

// How long the claimed day stays on view before its calendar goes.
constexpr int kLingerMs = 1000;

}  // namespace

ZORVALA_COMPONENT(PageDailyLogins);

void PageDailyLogins::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("collectButton", _collectButton);
    fields.Required("txtTitle", _txtTitle);
    fields.Required("txtHeader", _txtHeader);
    fields.Required("progress", _progress);
    fields.Required("txtDay", _txtDay);
    fields.Required("txtDayNo", _txtDayNo);
    fields.Required("txtProgress", _txtProgress);
    fields.Required("days", _days);
}

void PageDailyLogins::TransitInStarted() {
    // The parameter changes only the label. A click still runs DoClaim, which moves on at once
    // from a calendar that is already claimed.
    if (Data().Data) _collectButton->SetLabel("CLOSE");
    _collectButton->OnClickAsync(this, &PageDailyLogins::DoClaim);
    ZorvalaPage::TransitInStarted();
    Init();
    UpdateCalendar();
}

void PageDailyLogins::Init() {
    _txtDay->SetText("Day");
    const auto calendars = CalendarManager::Instance().GetCalendars();
    _calendarQueue.assign(calendars.begin(), calendars.end());
}

void PageDailyLogins::UpdateCalendar() {
    // This also covers a page opened when there are no calendars at all.
    if (_calendarQueue.empty()) return ClosePage();
    _currentCalendar = _calendarQueue.front();
    _calendarQueue.pop_front();

    const int today = _currentCalendar->CurrentDay();
    const auto length = std::ssize(_currentCalendar->CalendarRewards());
    _txtTitle->SetText(_currentCalendar->CalendarNameKey());
    _txtHeader->SetText(_currentCalendar->CalendarDescKey());
    _progress->SetProgress(today, length);
    _txtDayNo->SetText(Format("{0}", today));
    _txtProgress->SetText(Format("{0} / {1}", today, length));
    ShowDays();
}

void PageDailyLogins::ShowDays() {
    const auto& rewards = _currentCalendar->CalendarRewards();
    const int today = _currentCalendar->CurrentDay();
    const bool claimedToday = _currentCalendar->ClaimedToday();
    // Days count from 1 and both vectors from 0, hence day - 1 below.
    for (int day = 1; day <= std::ssize(_days); ++day) {
        if (day > std::ssize(rewards)) {
            MainAppLog::Log("PageDailyLogins", Format("Calendar {0} has less than {1} days",
                                                      _currentCalendar->CalendarId(), _days.size() + 1));
            break;
        }
        // With today at 3 and unclaimed, days 1 and 2 are claimed, 3 is highlighted and the rest
        // are plain. Once claimed, day 3 has the claimed mark and no day is highlighted.
        _days[day - 1]->Init(Format("Day {0}", day), rewards[day - 1]->Rewards(),
                             day < today || (day == today && claimedToday), day == today && !claimedToday);
    }
}

Task<> PageDailyLogins::DoClaim() {
    if (!_currentCalendar) co_return;
    if (_currentCalendar->ClaimedToday()) {
        CloseCalendar().Forget();
        co_return;
    }
    if (_isClaiming) co_return;
    // A calendar that is still fading in already takes its claim.
    {
        // Lives only in this block, so it is down again before CloseCalendar brings in the next
        // calendar.
        const ScopeGuard claiming = RaiseFlag(_isClaiming);
        TopMenuPause pause = TopMenuPause::Take();
        if (co_await CalendarManager::Instance().DoClaim(_currentCalendar) != ApiResponseType::Success) co_return;

        co_await FlyTodaysRewardsAsync();
        // Released by hand once the rewards have landed, so the pause does not last through the
        // linger as well.
        pause.Release();
        co_await Delay(kLingerMs, Lifetime());
    }
    CloseCalendar().Forget();
}

Task<> PageDailyLogins::FlyTodaysRewardsAsync() {
    const int today = _currentCalendar->CurrentDay();
    // A day without a slot has no icons to fly from. The claim has already succeeded, so only the
    // show is skipped.
    if (today < 1 || today > std::ssize(_days)) co_return;

    const Ref<DailyDayItem> slot = _days[today - 1];
    slot->UpdateUi(true, false);
    co_await NextFrame(Lifetime());
    // The inner await launches the flights and yields their tasks; the outer one waits until all
    // have finished.
    co_await WhenAll(co_await LaunchClaimFlightsAsync(slot->Icons()));
    co_await WaitWhile([] { return MainCanvas()->CollectResourceView->HasBurst(); });
}

Task<> PageDailyLogins::CloseCalendar() {
    // Tests and sets the flag in one step, so further clicks during the transitions start no
    // second change. It stays set when the page closes, since no calendar follows.
    if (std::exchange(_isClosing, true)) co_return;
    if (_calendarQueue.empty()) co_return ClosePage();

    co_await TransitOutAsync();
    // The content changes between the two transitions, while the old calendar is out. The queue
    // was found filled above, so this draws a calendar and does not close the page.
    UpdateCalendar();
    co_await TransitInAsync();
    _isClosing = false;
}

}  // namespace Zorvala
