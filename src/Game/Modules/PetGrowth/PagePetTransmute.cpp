/*
 * Previews the essence that a pet turns into and requests the transmutation on a click. The page
 * reports nothing itself: the inventory raises an event, and the detail page answers it by closing
 * and showing the message.
 */
#include "Game/Modules/PetGrowth/PagePetTransmute.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/PlainResources.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetTransmute);

void PagePetTransmute::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("transmuteButton", _transmuteButton);
    fields.Required("oldPet", _oldPet);
    fields.Required("resourceIconView", _resourceIconView);
}

void PagePetTransmute::OnCreate() {
    _closeButton->OnClick(this, &PagePetTransmute::ClosePage);
    _transmuteButton->OnClickAsync(this, &PagePetTransmute::TransmuteClicked);
}

void PagePetTransmute::TransitInStarted() {
    _pet = Data().Data;
    _oldPet->SetUi(_pet).Forget();
    // The essence is tied to the pet's own id, and the preview is for a quantity of one.
    _resourceIconView->SetUi(InstanceResourceFactory::Create<InstancePetEssence>(_pet->PetId(), 1));
    ZorvalaPage::TransitInStarted();
}

Task<> PagePetTransmute::TransmuteClicked() {
    if (!_pet->CanTransmute() || _transmuteClicked) co_return;

    // The flag blocks a second click while the first request runs, and drops when the method ends,
    // however the call turned out.
    const ScopeGuard running = RaiseFlag(_transmuteClicked);
    co_await PetInventory::Instance().ApiTransmutePet(_pet);
}

}  // namespace Zorvala
