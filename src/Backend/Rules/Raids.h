#pragma once

#include "Backend/Call.h"

/// Raids. No request reports a raid's end, so its entry pays the reward and opens the next level.
namespace Zorvala::Backend::Raids {

SUserRaid State(Play& play);
/// Takes a standard pass when the raid is open today and the player has one, or else a premium pass.
void Start(Play& play, int raidId, int level);

}  // namespace Zorvala::Backend::Raids
