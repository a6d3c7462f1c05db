/*
 * Builds a calendar from its table row and the matching reward rows, then passes the player's
 * progress down to each day. The row and the list of days are fixed at construction; updates
 * change only the progress.
 */
#include "Game/Data/InstanceCalendar.h"

#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DCalendar.h"
#include "Schema/Tables/DCalendarRewards.h"

namespace Zorvala {

InstanceCalendar::InstanceCalendar(int calendarId, const SCalendarProgress& progress)
    : _gameData(RequireRow(DCalendar::GetEntityByKeyCalendarPK(calendarId), "Calendar", calendarId)),
      _userData(progress) {
    // The days keep the order in which the table lists them; nothing sorts them here.
    for (const auto* day : DCalendarRewards::All()) {
        if (day->ICalendarId() == calendarId)
            _calendarRewards.push_back(MakeRef<InstanceCalendarReward>(day, progress));
    }
}

void InstanceCalendar::UpdateData(const SCalendarProgress& progress) {
    _userData = progress;
    // Each day stores its own claimed flag, which would go stale if only _userData were replaced.
    for (const auto& day : _calendarRewards) day->UpdateProgress(progress);
}

int InstanceCalendar::CalendarId() const {
    return _gameData->ICalendarId();
}

CalendarType InstanceCalendar::CalendarType() const {
    return _gameData->ICalendarType();
}

int InstanceCalendar::Priority() const {
    return _gameData->IPriority();
}

std::string InstanceCalendar::CalendarNameKey() const {
    return _gameData->SCalendarName();
}

std::string InstanceCalendar::CalendarDescKey() const {
    return _gameData->SCalendarDesc();
}

}  // namespace Zorvala
