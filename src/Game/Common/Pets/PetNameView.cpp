/*
 * Writes a pet's name, combat power and element. A BattlePet is reduced to its InstancePet, and an
 * InstancePet that wraps a fused pet is passed on to the fused overload, so every route ends in
 * Show.
 */
#include "Game/Common/Pets/PetNameView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/ElementIconView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetNameView);

void PetNameView::DeclareFields(Fields& fields) {
    fields.Required("nameLabel", _nameLabel);
    fields.Required("combatPowerLabel", _combatPowerLabel);
    fields.Optional("elementIconView", _elementIconView);
}

void PetNameView::SetUi(const Ref<BattlePet>& battlePet) {
    SetUi(battlePet->InstancePet());
}

void PetNameView::SetUi(const Ref<InstancePet>& pet) {
    // The wrapper of a fused pet has to leave here, because the next line takes the name from a
    // species record.
    if (pet->PetFusion()) return SetUi(pet->PetFusion());
    Show(pet->DPet()->name(), pet->GetCombatPower(), pet->Element());
}

void PetNameView::SetUi(const Ref<InstancePetFusion>& pet) {
    Show(pet->Name(), pet->GetCombatPower(), pet->Element());
}

void PetNameView::Show(const std::string& name, int combatPower, Element element) {
    _nameLabel->SetText(name);
    // N0 groups the digits, unlike the plain number that PetProfileView writes.
    _combatPowerLabel->SetText(Format(" CP {0:N0}", combatPower));
    if (_elementIconView) _elementIconView->SetElement(element);
}

}  // namespace Zorvala
