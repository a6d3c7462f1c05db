#pragma once

#include "Backend/Call.h"

/// Items that come back over time.
namespace Zorvala::Backend::Regeneration {

/// Adds the steps that have fallen due, and starts the clock of any item below its cap.
void Advance(Player& player, DateTime now);
/// When each item's next step is due; for a full one, a whole step from now.
OrderedMap<std::string, DateTime> NextSteps(const Player& player, DateTime now);

}  // namespace Zorvala::Backend::Regeneration
