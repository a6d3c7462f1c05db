#pragma once

#include "Engine/Scene/Node.h"

namespace Zorvala {

class InstancePetFusion;

/// Scales the holder of a fused pet's picture as its body asks, and keeps its feet on the floor.
void SetScaleAndBound(const Ref<Node>& holder, const Ref<InstancePetFusion>& pet);

}  // namespace Zorvala
