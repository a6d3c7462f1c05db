#pragma once

#include "Backend/Call.h"

/// Time's work. Nothing runs between requests: each one first catches up with the clock.
namespace Zorvala::Backend::Upkeep {

/// Sets up a server that has no data yet.
void FoundRealm(Call& call);
/// Whether the answer to the call carries the player's snapshot. What happens to the player's holdings by itself, the
/// neighbours' visits, waits for such an answer, so that the client never holds less than it is shown.
enum class Answer { Plain, WithSnapshot };

/// Opens the player for editing, brought up to the moment of the call.
Play Resume(Call& call, const std::string& playerUid, Answer answer);

}  // namespace Zorvala::Backend::Upkeep
