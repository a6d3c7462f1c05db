#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/VantorGridListView.h"

namespace Zorvala {

class InstancePetRecipe;
class PetInfoView;

/// One cell of a PetRecipeGridListView.
class PetRecipeGridListItemView : public ImageScrollListItemView<ImageModel<Ref<InstancePetRecipe>>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const ImageModel<Ref<InstancePetRecipe>>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<PetInfoView> _petInfoView;
};

/// A grid of recipes, grey while the player cannot afford them.
class PetRecipeGridListView : public VantorGridListView<ImageModel<Ref<InstancePetRecipe>>, PetRecipeGridListItemView> {
};

}  // namespace Zorvala
