/*
 * Shows a machine's pets in front of its background and keeps them up to date. SetUi fills the
 * views from the machine's album, and the inventory's upgrade and revive events then refresh the
 * view of the pet concerned. Both paths go through one helper, so they agree on when a pet is
 * desaturated.
 */
#include "Game/Modules/Upgrade/AlbumStageView.h"

#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {
namespace {

void ShowPet(PetViewUi& view, const Ref<InstancePet>& pet) {
    view.SetPet(pet);
    view.SetDesaturated(!pet->Owned() || !pet->IsAlive());
}

}  // namespace

ZORVALA_COMPONENT(AlbumStageView);

void AlbumStageView::DeclareFields(Fields& fields) {
    fields.Required("background", _background);
    fields.Required("petViews", _petViews);
}

void AlbumStageView::OnCreate() {
    PetInventory::Instance().PetUpgradedEvt.Add(this, &AlbumStageView::OnPetGrown);
    PetInventory::Instance().PetRevivedEvt.Add(this, &AlbumStageView::OnPetGrown);
}

void AlbumStageView::SetUi(const Ref<InstanceGachapon>& machine) {
    _background->SetAddressableImage(machine->DGachapon()->GetSBackgroundAssetAddress()).Forget();
    const auto pets = MakeRef<InstancePetAlbum>(machine->PetAlbumId())->Pets();
    for (size_t i = 0; i < _petViews.size(); ++i) {
        // The number of views is fixed by the scene. With five views and three pets the last two
        // are hidden; pets beyond the last view are not shown.
        _petViews[i]->SetActive(i < pets.size());
        if (i < pets.size()) ShowPet(*_petViews[i], pets[i]);
    }
}

void AlbumStageView::OnPetGrown(const Ref<InstancePet>& pet) {
    for (const Ref<PetViewUi>& view : _petViews) {
        // A view that was given no pet is skipped. Pets are matched by id, so the event may bring
        // another object for the same pet.
        if (!view->Pet || view->Pet->PetId() != pet->PetId()) continue;
        ShowPet(*view, pet);
    }
}

}  // namespace Zorvala
