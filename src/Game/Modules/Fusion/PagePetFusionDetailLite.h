/*
 * Declares a page that receives a pet, hands it to a picture view and an info view, and changes
 * nothing about it.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class InstancePetFusion;
class PetFusionInfoView;
class PetFusionViewUi;
class ZorvalaButton;

/// A read-only view of a fused pet.
class PagePetFusionDetailLite : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePetFusion>>> {
public:
    // Overrides the awaitable step so that the transition can wait for the picture.
    Task<> TransitInAsync() override;

    void DeclareFields(Fields& fields) override;

    /// Holds the picture.
    Ref<Node> PetViewHolder;

private:
    void OnCreate() override;

    Ref<ZorvalaButton> _closeButton;
    Ref<PetFusionViewUi> _petFusionViewUi;
    Ref<PetFusionInfoView> _petFusionInfoView;
};

}  // namespace Zorvala
