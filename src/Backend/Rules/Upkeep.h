#pragma once

#include "Backend/Call.h"

/// Time's work. Nothing runs between requests: each one first catches up with the clock.
namespace Zorvala::Backend::Upkeep {

/// Sets up a server that has no data yet.
void FoundRealm(Call& call);
/// Opens the player for editing, brought up to the moment of the call.
Play Resume(Call& call, const std::string& playerUid);

}  // namespace Zorvala::Backend::Upkeep
