/*
 * Moves the effect's overhead part, when it has one, to the pet's top bound and then shows the
 * whole effect.
 */
#include "Game/Modules/Battle/Scene/BattlePetVfx.h"

#include "Game/Modules/Battle/Scene/BattlePetView.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattlePetVfx);

void BattlePetVfx::ActivateVfx() {
    if (TopBoundObject) TopBoundObject->SetWorldPosition(PetView->TopBound()->WorldPosition());
    SetActive(true);
}

void BattlePetVfx::DeclareFields(Fields& fields) {
    fields.Optional("topBoundObject", TopBoundObject);
    fields.Required("petView", PetView);
}

}  // namespace Zorvala
