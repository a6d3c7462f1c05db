#pragma once

#include "Game/Data/InstanceCalendarReward.h"

namespace Zorvala {

class DCalendar;

/// One daily-login calendar and the player's place in it. Making one that the tables do not know throws.
class InstanceCalendar : public Object {
public:
    InstanceCalendar(int calendarId, const SCalendarProgress& progress);

    void UpdateData(const SCalendarProgress& progress);

    int CalendarId() const;
    Zorvala::CalendarType CalendarType() const;
    int Priority() const;
    std::string CalendarNameKey() const;
    std::string CalendarDescKey() const;
    bool ClaimedToday() const { return _userData.IsClaimed; }
    int CurrentDay() const { return _userData.CurrentRewardId; }
    const std::vector<Ref<InstanceCalendarReward>>& CalendarRewards() const { return _calendarRewards; }

private:
    const DCalendar* _gameData;
    SCalendarProgress _userData;
    std::vector<Ref<InstanceCalendarReward>> _calendarRewards;
};

}  // namespace Zorvala
