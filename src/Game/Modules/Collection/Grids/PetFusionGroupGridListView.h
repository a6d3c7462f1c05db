#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/VantorGridListView.h"

namespace Zorvala {

class PetFusionGroup;
class PetFusionGroupView;

/// One cell of a PetFusionGroupGridListView.
class PetFusionGroupGridItemView : public ImageScrollListItemView<ImageModel<Ref<PetFusionGroup>>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const ImageModel<Ref<PetFusionGroup>>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<PetFusionGroupView> _petFusionGroupView;
};

/// A grid of the bodies that fused pets can have.
class PetFusionGroupGridListView
    : public VantorGridListView<ImageModel<Ref<PetFusionGroup>>, PetFusionGroupGridItemView> {
public:
    void ListPetFusionGroup();
};

}  // namespace Zorvala
