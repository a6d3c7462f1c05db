#pragma once

#include <vector>
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace Zorvala {

class ZorvalaResourceIconView;

/// Flies claimed rewards to the HUD one after another, each from where its icon is now. Ends one interval after the
/// last has left, with the flights, which may still be under way.
Task<std::vector<Task<>>> LaunchClaimFlightsAsync(std::vector<Ref<ZorvalaResourceIconView>> icons);

}  // namespace Zorvala
