/*
 * Fills one grid cell from a pet, or hides the pet's details when the cell has no model. The plain
 * icon and the fusion picture exclude each other, so each filling switches one on and the other
 * off. The base class update runs last, for empty cells too.
 */
#include "Game/Common/Views/PetGridListItemView.h"

#include "Engine/Ui/Image.h"
#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Data/InstancePet.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetGridListItemView);

void PetGridListItemView::UpdateViews(int index, const ImageModel<Ref<InstancePet>>& model) {
    // An empty cell still takes taps, which the grid reports with no model.
    _petInfoView->GetNode()->SetActive(static_cast<bool>(model));
    if (model) ShowPet(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void PetGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Optional("infoButton", InfoButton);
    fields.Required("selectionRect", SelectionRect);
    fields.Required("petInfoView", _petInfoView);
    fields.Required("petFusionView", _petFusionView);
    fields.Required("petIcon", _petIcon);
    fields.Optional("weakHolder", _weakHolder);
    fields.Optional("effectiveHolder", _effectiveHolder);
}

void PetGridListItemView::ShowPet(const Ref<InstancePet>& pet) {
    _petIcon->SetActive(!pet->PetFusion());
    _petFusionView->SetActive(static_cast<bool>(pet->PetFusion()));
    if (pet->PetFusion()) {
        _petFusionView->SetSpriteAsync(pet->PetFusion()).Forget();
    } else {
        // Clears the fusion picture that a pet shown earlier in this cell may have left.
        _petFusionView->UnsetImage();
    }
    // Not awaited, so the marks below are set even while the details are still being filled in.
    _petInfoView->SetUi(pet).Forget();
    if (_weakHolder) _weakHolder->SetActive(pet->IsWeak());
    if (_effectiveHolder) _effectiveHolder->SetActive(pet->IsEffective());
}

}  // namespace Zorvala
