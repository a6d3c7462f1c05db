/*
 * Draws a recipe cell as the recipe's pet, grey when the player's resources do not cover the cost.
 */
#include "Game/Modules/Collection/Grids/PetRecipeGridListView.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetRecipeGridListItemView);
ZORVALA_COMPONENT(PetRecipeGridListView);

void PetRecipeGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("petInfoView", _petInfoView);
}

void PetRecipeGridListItemView::UpdateViews(int index, const ImageModel<Ref<InstancePetRecipe>>& model) {
    _petInfoView->SetActive(model != nullptr);
    // Icon may be null, and a cell without a model has its icon switched off.
    if (Icon) Icon->SetEnabled(model != nullptr);
    if (model) {
        _petInfoView->SetUi(model->Data->Pet()).Forget();
        // Worked out at each UpdateViews, so a change in resources shows only when the cell is
        // updated again.
        _petInfoView->SetDesaturated(
            !ZorvalaResourceManager::Instance().HasSufficientResource(model->Data->RecipeCost()));
    }
    ImageScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
