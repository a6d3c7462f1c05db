#pragma once

#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Server/ApiResponse.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class InstanceCalendar;

/// The client's copy of the daily-login calendars, and the time of the next daily reset.
class CalendarManager : public BaseManager<CalendarManager> {
public:
    void OnUpdate(const SUserCalendar& calendar);
    void Clear();

    /// Ordered by type, then by priority.
    std::vector<Ref<InstanceCalendar>> GetCalendars() const;
    std::vector<Ref<InstanceCalendar>> GetClaimableCalendars() const;
    bool HasClaimableCalendar() const { return !GetClaimableCalendars().empty(); }

    /// Claims today's reward; the calendar changes through the answer's snapshot.
    Task<ApiResponseType> DoClaim(Ref<InstanceCalendar> calendar);

    DateTime DailyResetTs() const { return _nextResetTs; }
    DateTime WeeklyResetTs() const { return GetWeeklyReset(); }
    /// The first Monday after the daily reset, at the same time of day.
    DateTime GetWeeklyReset() const;

private:
    OrderedMap<int, Ref<InstanceCalendar>> _calendars;
    DateTime _nextResetTs = DateTime::MinValue();
};

}  // namespace Zorvala
