/*
 * Fills a grid with fused pets, either a given list or those the inventory holds for one base pet.
 * Both ways end in ListPets, which wraps each pet in a list model; the cells then show them
 * through a fusion info view.
 */
#include "Game/Modules/Collection/Grids/PetFusionGridListView.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetFusionInfoView.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/Manager/PetFusionInventory.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetFusionGridListItemView);
ZORVALA_COMPONENT(PetFusionGridListView);

void PetFusionGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("petFusionInfoView", _petFusionInfoView);
}

void PetFusionGridListItemView::UpdateViews(int index, const ImageModel<Ref<InstancePetFusion>>& model) {
    // An empty cell hides its info view, and SetUi is skipped because there is no data to read.
    _petFusionInfoView->SetActive(model != nullptr);
    if (model) _petFusionInfoView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void PetFusionGridListView::ListPetFusion(int basePetId) {
    ListPets(PetFusionInventory::Instance().GetPetsByBasePetId(basePetId));
}

void PetFusionGridListView::ListPets(const std::vector<Ref<InstancePetFusion>>& pets) {
    std::vector<ImageModel<Ref<InstancePetFusion>>> models;
    for (const Ref<InstancePetFusion>& pet : pets)
        models.push_back(MakeRef<ImageScrollListModel<Ref<InstancePetFusion>>>(pet));
    // An empty list is passed on too, so a base pet without fusions clears the grid.
    SetData(std::move(models));
}

}  // namespace Zorvala
