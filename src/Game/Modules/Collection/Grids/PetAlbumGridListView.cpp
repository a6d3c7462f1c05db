/*
 * Fills a grid with the albums of one type: ListAlbum turns the matching table rows into list
 * models, and each cell shows its model through an album info view.
 */
#include "Game/Modules/Collection/Grids/PetAlbumGridListView.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetAlbumInfoView.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetAlbumGridListItemView);
ZORVALA_COMPONENT(PetAlbumGridListView);

void PetAlbumGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("petAlbumInfoView", _petAlbumInfoView);
}

void PetAlbumGridListItemView::UpdateViews(int index, const ImageModel<Ref<InstancePetAlbum>>& model) {
    // A cell without a model hides its info view, so no earlier album stays on show.
    _petAlbumInfoView->SetActive(model != nullptr);
    if (model) _petAlbumInfoView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void PetAlbumGridListView::ListAlbum(PetAlbumType albumType) {
    std::vector<ImageModel<Ref<InstancePetAlbum>>> models;
    for (const DPetAlbum* row : DPetAlbum::All()) {
        if (row->IPetAlbumType() != albumType) continue;
        // Each listing makes new album instances, so nothing stored on them lasts to the next one.
        models.push_back(MakeRef<ImageScrollListModel<Ref<InstancePetAlbum>>>(
            MakeRef<InstancePetAlbum>(row), row->GetSIconAssetAddress(), ImageType::Addressable, false));
    }
    // Also reached with no matching rows, which empties the grid.
    SetData(std::move(models));
}

}  // namespace Zorvala
