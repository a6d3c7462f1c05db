#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class InstancePet;
class PetInfoView;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// Shows a pet beside the essence that it leaves, and asks for the transmutation. The detail page closes it.
class PagePetTransmute : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePet>>> {
public:
    void TransitInStarted() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> TransmuteClicked();

    Ref<ZorvalaButton> _closeButton, _transmuteButton;
    Ref<PetInfoView> _oldPet;
    Ref<ZorvalaResourceIconView> _resourceIconView;

    Ref<InstancePet> _pet;
    bool _transmuteClicked = false;
};

}  // namespace Zorvala
