#pragma once

#include <optional>

#include "Base/DateTime.h"

namespace Zorvala {

class DEvent;

/// The span in which an event runs, for client and back end alike. A row's two dates bound its first season; each
/// next one starts as the one before it ends and lasts as long, so an event comes back until its row goes. A row
/// that lacks a date, or whose end is not after its start, runs one season only, open on the side without a date.
struct EventSeason {
    DateTime Start;
    DateTime End;

    /// The season under way at `now`, which ends before `End`; none before the first one starts.
    static std::optional<EventSeason> At(const DEvent& event, DateTime now);
};

}  // namespace Zorvala
