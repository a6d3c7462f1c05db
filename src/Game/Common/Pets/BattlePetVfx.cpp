/*
 * Shows one effect on the pet view found among its parents at creation. Each activation first
 * moves the top part to that pet's current upper bound, which changes with the pet.
 */
#include "Game/Common/Pets/BattlePetVfx.h"

#include "Game/Common/Pets/BattlePetView.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattlePetVfx);

void BattlePetVfx::DeclareFields(Fields& fields) {
    fields.Required("type", Type);
    fields.Optional("topBoundObject", TopBoundObject);
}

void BattlePetVfx::OnCreate() {
    PetView = GetNode()->GetComponentInParent<BattlePetView>();
}

void BattlePetVfx::ActivateVfx() {
    if (TopBoundObject) TopBoundObject->SetWorldPosition(PetView->TopBound()->WorldPosition());
    SetActive(true);
}

}  // namespace Zorvala
