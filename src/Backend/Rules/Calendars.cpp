/*
 * Moves the player through the reward days of each running calendar. An entry in the player's
 * state holds the current day and whether it was claimed. StartDay creates and advances the
 * entries, and Claim only marks the current one, so a new gift opens at the next StartDay.
 */
#include "Backend/Rules/Calendars.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Periods.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DCalendar.h"
#include "Schema/Tables/DCalendarRewards.h"

namespace Zorvala::Backend::Calendars {
namespace {

const DCalendarRewards* DayRow(int calendarId, int day) {
    return DCalendarRewards::FindEntity(
        [&](const DCalendarRewards* row) { return row->ICalendarId() == calendarId && row->IRewardId() == day; });
}

}  // namespace

// Meant to run once for each new day: every run moves claimed calendars on, so a second run on the
// same day would open another gift.
void StartDay(Play& play) {
    for (const DCalendar* calendar : DCalendar::All()) {
        const int id = calendar->ICalendarId();
        if (!Periods::IsRunning(calendar->SStartDate(), calendar->SEndDate(), play.Now)) {
            // Forgets the progress, so a calendar that runs again begins at day 1.
            play.Me.Calendars.erase(id);
            continue;
        }
        // Leaves an existing entry as it is; a new one starts at day 1, unclaimed.
        SCalendarProgress& progress = play.Me.Calendars.try_emplace(id, SCalendarProgress{false, 1}).first->second;
        if (!progress.IsClaimed) continue;
        // With seven rows, a claimed day 3 becomes day 4. After day 7 there is no row 8: a daily
        // calendar returns to day 1, and another type stays claimed, so Claim keeps refusing it.
        if (DayRow(id, progress.CurrentRewardId + 1)) {
            progress = {false, progress.CurrentRewardId + 1};
        } else if (calendar->ICalendarType() == CalendarType::Daily) {
            progress = {false, 1};
        }
    }
}

SUserCalendar State(const Play& play) {
    return {WithTextKeys<SCalendarProgress>(play.Me.Calendars), Periods::NextMidnight(play.Now)};
}

std::string Claim(Play& play, int calendarId) {
    // Only calendars that StartDay has entered can be found here.
    SCalendarProgress& progress = Found(FindAt(play.Me.Calendars, calendarId), "There is no such calendar.");
    Require(!progress.IsClaimed, "Today's gift has been claimed.");

    progress.IsClaimed = true;
    const std::string& rewards = DayRow(calendarId, progress.CurrentRewardId)->RRewards();
    Holdings::Grant(play, ResourceText::ParseJoined(rewards));
    // Returns the row's own reward text, not the list that Grant gives back.
    return rewards;
}

}  // namespace Zorvala::Backend::Calendars
