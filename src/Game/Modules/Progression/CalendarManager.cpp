/*
 * Merges the server's calendar snapshots into a map by id and answers queries from it. OnUpdate
 * changes a known calendar in place, so a page that holds a reference sees the new state.
 */
#include "Game/Modules/Progression/CalendarManager.h"

#include "Base/Text.h"
#include "Game/Data/InstanceCalendar.h"
#include "Game/MainAppLog.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DCalendar.h"

namespace Zorvala {

void CalendarManager::OnUpdate(const SUserCalendar& calendar) {
    if (!calendar.NextCheckTs) MainAppLog::LogError("CalendarManager", "DailyResetTs Invalid");
    // A snapshot without a time is logged, and the earlier reset time stays in force.
    _nextResetTs = calendar.NextCheckTs.value_or(_nextResetTs);

    for (const auto& [key, progress] : calendar.Progress) {
        const int id = ParseInt(key).value_or(0);
        // Valid ids are positive, so 0 can stand for a failed parse. Such a key ends the update;
        // entries before it stay applied.
        if (id <= 0) return MainAppLog::LogError("Server Response", "Failed to parse " + key + " as Calendar Id");

        if (const auto* known = _calendars.Find(id)) {
            (*known)->UpdateData(progress);
        } else if (DCalendar::GetEntityByKeyCalendarPK(id)) {
            _calendars[id] = MakeRef<InstanceCalendar>(id, progress);
        } else {
            MainAppLog::LogError("CalendarManager", "Unknown calendar " + key);
        }
    }
}

void CalendarManager::Clear() {
    _calendars.clear();
    _nextResetTs = DateTime::MinValue();
}

std::vector<Ref<InstanceCalendar>> CalendarManager::GetCalendars() const {
    auto calendars = _calendars.Values();
    // The sort is stable, so calendars with equal type and priority keep the map's order.
    std::ranges::stable_sort(calendars, {},
                             [](const auto& each) { return std::pair(each->CalendarType(), each->Priority()); });
    return calendars;
}

std::vector<Ref<InstanceCalendar>> CalendarManager::GetClaimableCalendars() const {
    auto calendars = GetCalendars();
    std::erase_if(calendars, [](const auto& each) { return each->ClaimedToday(); });
    return calendars;
}

Task<ApiResponseType> CalendarManager::DoClaim(Ref<InstanceCalendar> calendar) {
    const int id = calendar->CalendarId();
    const auto answer =
        co_await APIManager::Instance().DoServerCall([id](APIManager& api) { return api.ClaimCalendar(id); });
    co_return answer.IsOk() ? ApiResponseType::Success : ApiResponseType::Error;
}

DateTime CalendarManager::GetWeeklyReset() const {
    const DayOfWeek day = _nextResetTs.DayOfWeek();
    // Days count from Sunday as 0. Wednesday is 3 and gives 8 - 3 = 5 days, a Monday; a reset on
    // Monday itself gives 7. Sunday needs its own case, as the formula would give 8.
    return _nextResetTs.AddDays(day == DayOfWeek::Sunday ? 1 : 8 - static_cast<int>(day));
}

}  // namespace Zorvala
