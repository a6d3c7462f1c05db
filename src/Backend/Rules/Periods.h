#pragma once

#include "Backend/Call.h"

/// The days, weeks and months on which limits come back, all in universal time.
namespace Zorvala::Backend::Periods {

DateTime NextMidnight(DateTime now);
/// The midnight that starts this week's Monday.
DateTime StartOfWeek(DateTime now);
DateTime StartOfMonth(DateTime now);
/// Whether a row's two dates enclose `now`; an empty one sets no limit.
bool IsRunning(const std::string& startText, const std::string& endText, DateTime now);

}  // namespace Zorvala::Backend::Periods
