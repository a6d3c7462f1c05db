/*
 * Works out from an event's two date texts which of its repeating seasons contains a given moment.
 * A date that ParseDateText cannot read counts as missing.
 */
#include "Schema/EventSeason.h"

#include "Schema/DateText.h"
#include "Schema/Tables/DEvent.h"

namespace Zorvala {

std::optional<EventSeason> EventSeason::At(const DEvent& event, DateTime now) {
    const std::optional<DateTime> start = ParseDateText(event.SStartDate());
    const std::optional<DateTime> end = ParseDateText(event.SEndDate());
    if (!start || !end || *end <= *start) {
        const EventSeason only{start.value_or(DateTime::MinValue()), end.value_or(DateTime::MaxValue())};
        if (now < only.Start || only.End <= now) return std::nullopt;
        return only;
    }
    // Needed because the division below rounds toward zero and would put a moment just before the
    // start in the first season.
    if (now < *start) return std::nullopt;
    const int64_t length = (*end - *start).TotalMilliseconds();
    // With a start on 1 May, an end on 8 May and now on 20 May, 19 days / 7 gives 2 whole seasons,
    // so the current one runs from 15 to 22 May.
    const int64_t passed = (now - *start).TotalMilliseconds() / length;
    const DateTime seasonStart = *start + TimeSpan::FromMilliseconds(passed * length);
    return EventSeason{seasonStart, seasonStart + TimeSpan::FromMilliseconds(length)};
}

}  // namespace Zorvala
