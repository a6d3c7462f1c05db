/*
 * Places and scales the node that holds a fused pet's picture, from the figures of the pet's body.
 */
#include "Game/Modules/Fusion/FusedPetPlacement.h"

#include "Game/Data/InstancePetFusion.h"
#include "Schema/Tables/DPetFusionBase.h"

namespace Zorvala {

namespace {

constexpr float kRisePerScale = 20;
constexpr float kRisePerFloorOffset = 50;

}  // namespace

void SetScaleAndBound(const Ref<Node>& holder, const Ref<InstancePetFusion>& pet) {
    const DPetFusionBase* body = pet->DPetFusionBase();
    // Scale 1.5 with a floor offset of 0.2 gives 0.5 * 20 + 0.2 * 50 = 20; scale 1 without an
    // offset stays at 0.
    holder->SetLocalPosition(
        {0, (body->FScale() - 1) * kRisePerScale + body->FFloorVerticalOffset() * kRisePerFloorOffset, 0});
    holder->SetScale(body->FScale());
}

}  // namespace Zorvala
