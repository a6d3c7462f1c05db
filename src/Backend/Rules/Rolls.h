#pragma once

#include "Backend/Call.h"

/// Turning the handle of a capsule machine.
namespace Zorvala::Backend::Rolls {

SGachaPullResponse Roll(Play& play, int machineId, int multiplier);
/// Decides and grants a roll that has been paid for.
SGachaPullResponse Pull(Play& play, int machineId, int multiplier, bool isFree);

}  // namespace Zorvala::Backend::Rolls
