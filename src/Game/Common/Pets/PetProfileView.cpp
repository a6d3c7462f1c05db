/*
 * Fills the parts that the panels of ordinary and fused pets share. Derived views call ShowProfile
 * from their SetUi, and call DeclareFields here before adding their own fields. One template body
 * serves both kinds of pet, because they offer methods of the same names.
 */
#include "Game/Common/Pets/PetProfileView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetStatsView.h"
#include "Game/Common/Pets/SkillIconsView.h"
#include "Game/Common/Views/ElementIconView.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"

namespace Zorvala {

void PetProfileView::DeclareFields(Fields& fields) {
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("combatPowerLabel", _combatPowerLabel);
    fields.Optional("baseStarView", _baseStarView);
    fields.Optional("elementIconView", _elementIconView);
    fields.Optional("skillsView", _skillsView);
    fields.Optional("statsView", _statsView);
}

template <class Pet>
void PetProfileView::ShowProfile(const Ref<Pet>& pet) {
    if (_nameLabel) _nameLabel->SetText(pet->Name());
    // PetInfoView uses the same method after an upgrade, so the text keeps one format.
    ShowCombatPower(pet->GetCombatPower());
    if (_baseStarView) _baseStarView->SetStars(pet->BaseStar());
    if (_elementIconView) _elementIconView->SetElement(pet->Element());
    if (_skillsView) _skillsView->SetModels(pet->GetAllSkills());
    if (_statsView) _statsView->SetUi(pet);
}

// The template's body is visible only in this source file, so both pet types are instantiated here
// for the derived views. Another pet type needs its own line, or linking fails.
template void PetProfileView::ShowProfile(const Ref<InstancePet>& pet);
template void PetProfileView::ShowProfile(const Ref<InstancePetFusion>& pet);

void PetProfileView::ShowCombatPower(int combatPower) {
    if (_combatPowerLabel) _combatPowerLabel->SetText(Format(" CP {0}", combatPower));
}

}  // namespace Zorvala
