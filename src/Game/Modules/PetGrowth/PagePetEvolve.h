#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class InstancePet;
class PetInfoView;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// Shows a pet beside what it evolves into, and asks for the evolution.
class PagePetEvolve : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePet>>> {
public:
    void TransitInStarted() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> EvolveClicked();

    Ref<ZorvalaButton> _closeButton, _evolveButton;
    Ref<PetInfoView> _oldPet, _newPet;
    Ref<ZorvalaResourceIconView> _evolveCost;

    Ref<InstancePet> _pet;
    bool _evolveClicked = false;
};

}  // namespace Zorvala
