#pragma once

#include <deque>
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class DailyDayItem;
class InstanceCalendar;
class ProgressBar;

/// Walks through the login calendars with one button, which claims today's gift or moves on.
/// The parameter says that the page was opened from the menu.
class PageDailyLogins : public ZorvalaPage<ZorvalaPageParam<bool>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void Init();
    void UpdateCalendar();
    void ShowDays();
    Task<> DoClaim();
    Task<> FlyTodaysRewardsAsync();
    Task<> CloseCalendar();

    Ref<ZorvalaButton> _collectButton;
    Ref<Text> _txtTitle, _txtHeader, _txtDay, _txtDayNo, _txtProgress;
    Ref<ProgressBar> _progress;
    std::vector<Ref<DailyDayItem>> _days;
    bool _isClosing = false;
    bool _isClaiming = false;
    std::deque<Ref<InstanceCalendar>> _calendarQueue;
    Ref<InstanceCalendar> _currentCalendar;
};

}  // namespace Zorvala
