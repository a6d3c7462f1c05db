#pragma once

#include "Schema/Enums.h"

namespace Zorvala {

/// Whether the player may use the feature: it is unlocked, or the developers' unlock-all switch is on.
bool IsFeatureOpen(FeatureUnlockType feature);

}  // namespace Zorvala
