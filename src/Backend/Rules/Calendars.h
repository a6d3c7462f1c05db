#pragma once

#include "Backend/Call.h"

/// The daily-login calendars. A day that was not claimed waits; none is missed.
namespace Zorvala::Backend::Calendars {

/// Turns every claimed calendar to its next day. An event calendar stays on its last.
void StartDay(Play& play);
SUserCalendar State(const Play& play);
std::string Claim(Play& play, int calendarId);

}  // namespace Zorvala::Backend::Calendars
