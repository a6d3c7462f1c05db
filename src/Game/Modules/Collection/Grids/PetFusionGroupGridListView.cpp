/*
 * Builds a grid with a cell for each group PetFusionInventory returns. ListPetFusionGroup wraps
 * the groups in list models that carry the icon address and passes them to SetData; UpdateViews
 * then draws a cell from its model.
 */
#include "Game/Modules/Collection/Grids/PetFusionGroupGridListView.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Data/Manager/PetFusionInventory.h"
#include "Game/Data/PetFusionGroup.h"
#include "Game/Modules/Collection/Grids/PetFusionGroupView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetFusionGroupGridItemView);
ZORVALA_COMPONENT(PetFusionGroupGridListView);

void PetFusionGroupGridItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("petFusionGroupView", _petFusionGroupView);
}

void PetFusionGroupGridItemView::UpdateViews(int index, const ImageModel<Ref<PetFusionGroup>>& model) {
    // A cell may get a null model. Its group view is then hidden and SetUi skipped, because there
    // is no Data to read.
    _petFusionGroupView->SetActive(model != nullptr);
    if (model) _petFusionGroupView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void PetFusionGroupGridListView::ListPetFusionGroup() {
    std::vector<ImageModel<Ref<PetFusionGroup>>> models;
    for (const auto& [bodyId, group] : PetFusionInventory::Instance().GetAllPetGroups())
        models.push_back(MakeRef<ImageScrollListModel<Ref<PetFusionGroup>>>(group, group->IconAddress(),
                                                                            ImageType::Addressable, false));
    SetData(std::move(models));
}

}  // namespace Zorvala
