#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace Zorvala {

class InstanceResource;

/// Rewards or costs, in the order in which they are shown.
using ResourceList = std::vector<Ref<InstanceResource>>;

}  // namespace Zorvala
