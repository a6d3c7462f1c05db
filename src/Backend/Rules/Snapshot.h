#pragma once

#include "Backend/Call.h"

/// The player's state as the client takes it in. It is always whole, so that a lost answer is made good by the next.
namespace Zorvala::Backend::Snapshot {

/// Leaves the settings out: they would undo a change whose save is still on its way.
SGameUser Take(Play& play);
SGameUser TakeWithSettings(Play& play);
SResource Resources(Play& play);

}  // namespace Zorvala::Backend::Snapshot
