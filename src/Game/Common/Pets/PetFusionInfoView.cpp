/*
 * Shows a fused pet by starting the load of its layered picture and filling the inherited profile
 * without waiting for that load.
 */
#include "Game/Common/Pets/PetFusionInfoView.h"

#include "Game/Common/Pets/PetFusionViewUi.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetFusionInfoView);

void PetFusionInfoView::DeclareFields(Fields& fields) {
    PetProfileView::DeclareFields(fields);
    fields.Optional("viewUi", _viewUi);
}

void PetFusionInfoView::SetUi(const Ref<InstancePetFusion>& pet) {
    if (_viewUi) _viewUi->SetSpriteAsync(pet).Forget();
    ShowProfile(pet);
}

}  // namespace Zorvala
