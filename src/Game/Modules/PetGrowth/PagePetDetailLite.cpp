/*
 * Shows one pet, without any way to change it, in an overlay that comes in only once the pet's
 * view has loaded. TransitInAsync first awaits SetUi, which gives OnLoaded to the view and waits
 * for the flag that it sets; the base transition follows.
 */
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"

#include "Engine/Core/Wait.h"
#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstancePet.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetDetailLite);

void PagePetDetailLite::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petViewUi", _petViewUi);
    fields.Required("starProgressBar", _starProgressBar);
}

PageHandle PagePetDetailLite::Open(Ref<InstancePet> pet, bool showStarProgress) {
    return PageOpening::OpenSimpleZorvalaPage<PagePetDetailLite>({std::move(pet), showStarProgress},
                                                                 PageLayer::Overlay);
}

void PagePetDetailLite::OnCreate() {
    _closeButton->OnClick(this, &PagePetDetailLite::ClosePage);
}

Task<> PagePetDetailLite::TransitInAsync() {
    co_await SetUi();
    co_await ZorvalaPage::TransitInAsync();
}

Task<> PagePetDetailLite::SetUi() {
    _starProgressBar->SetActive(Data().Data.second);
    _petViewUi->SetPet(Data().Data.first, Callback<>(this, &PagePetDetailLite::OnLoaded));
    // The callback may already have run within SetPet, and then there is nothing to wait for.
    if (!_loaded) co_await WaitUntil([this] { return _loaded; }, Lifetime());
}

void PagePetDetailLite::OnLoaded() {
    _loaded = true;
    const Ref<InstancePet>& pet = Data().Data.first;
    // A monster counts as lively without being owned, while another pet must be owned. The rest
    // are drawn grey with the dead animation.
    const bool isLively = pet.As<InstanceMonster>() || pet->Owned();
    _petViewUi->SetDesaturated(!isLively);
    if (isLively) {
        _petViewUi->PlayAnimIdle();
    } else {
        _petViewUi->PlayAnimDead();
    }
}

}  // namespace Zorvala
