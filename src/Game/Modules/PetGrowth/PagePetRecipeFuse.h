#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class InstancePetRecipe;
class InstanceResource;
class InstanceResourcePoolView;
class PetInfoView;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// Shows the pet that a recipe makes and the materials held, and asks for the combination.
class PagePetRecipeFuse : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePetRecipe>>> {
public:
    void TransitInStarted() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> FuseClicked();
    void CustomUpdateCompAction(const Ref<InstanceResource>& material, const Ref<ZorvalaResourceIconView>& icon);

    Ref<ZorvalaButton> _closeButton, _fuseButton;
    Ref<PetInfoView> _newPet;
    Ref<InstanceResourcePoolView> _costView;

    Ref<InstancePetRecipe> _instancePetRecipe;
    bool _fuseClicked = false;
};

}  // namespace Zorvala
