/*
 * Works out when daily, weekly and monthly periods begin or end, and whether a dated row is
 * running.
 */
#include "Backend/Rules/Periods.h"

#include "Schema/DateText.h"

namespace Zorvala::Backend::Periods {

DateTime NextMidnight(DateTime now) {
    return now.Date().AddDays(1);
}

DateTime StartOfWeek(DateTime now) {
    // DayOfWeek counts from Sunday as 0, so the shift makes Monday 0: Wednesday gives (3 + 6) % 7
    // = 2 and Sunday gives 6.
    const int daysSinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
    return now.Date().AddDays(-daysSinceMonday);
}

DateTime StartOfMonth(DateTime now) {
    return DateTime(now.Year(), now.Month(), 1);
}

bool IsRunning(const std::string& startText, const std::string& endText, DateTime now) {
    // A missing date falls back to now, so its comparison holds. Both ends count as inside.
    return ParseDateText(startText).value_or(now) <= now && now <= ParseDateText(endText).value_or(now);
}

}  // namespace Zorvala::Backend::Periods
