/*
 * Previews a pet beside its evolved form and requests the evolution on a click. On success the
 * page closes itself and tells the player; the detail page takes up the evolved pet through the
 * inventory's event.
 */
#include "Game/Modules/PetGrowth/PagePetEvolve.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/ResourceList.h"
#include "Game/MainAppDialogues.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetEvolve);

void PagePetEvolve::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("evolveButton", _evolveButton);
    fields.Required("oldPet", _oldPet);
    fields.Required("newPet", _newPet);
    fields.Required("evolveCost", _evolveCost);
}

void PagePetEvolve::OnCreate() {
    _closeButton->OnClick(this, &PagePetEvolve::ClosePage);
    _evolveButton->OnClickAsync(this, &PagePetEvolve::EvolveClicked);
}

void PagePetEvolve::TransitInStarted() {
    _pet = Data().Data;
    _oldPet->SetUi(_pet).Forget();
    // The evolved form does not exist yet, so a pet is built from the evolve id in the table row
    // just for the preview.
    _newPet->SetUi(InstanceResourceFactory::CreatePet(_pet->DPet()->IEvolvePetId())).Forget();
    const ResourceList cost = _pet->EvolveCost();
    // Only the first cost is shown, and a free evolution hides the icon.
    _evolveCost->SetActive(!cost.empty());
    if (!cost.empty()) _evolveCost->SetUi(cost.front());
    ZorvalaPage::TransitInStarted();
}

Task<> PagePetEvolve::EvolveClicked() {
    if (!_pet->CanEvolve() || _evolveClicked) co_return;

    // The flag is up while the call runs, so a second click does nothing. It drops on every way
    // out, which lets a failed evolution be tried again.
    const ScopeGuard running = RaiseFlag(_evolveClicked);
    const auto answer = co_await PetInventory::Instance().ApiEvolvePet(_pet);
    if (!answer.IsSuccess()) co_return;

    ClosePage();
    MainAppDialogues::ShowGenericDialogue("Success", "Pet successfully evolved", "Okay");
}

}  // namespace Zorvala
