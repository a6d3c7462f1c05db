/*
 * Shows one fused pet, given as the page parameter, with its picture and its details. All content
 * is set before the base transition runs, so the page comes in complete.
 */
#include "Game/Modules/Fusion/PagePetFusionDetailLite.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetFusionInfoView.h"
#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Modules/Fusion/FusedPetPlacement.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetFusionDetailLite);

void PagePetFusionDetailLite::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petFusionViewUi", _petFusionViewUi);
    fields.Required("petFusionInfoView", _petFusionInfoView);
    fields.Required("petViewHolder", PetViewHolder);
}

void PagePetFusionDetailLite::OnCreate() {
    _closeButton->OnClick(this, &PagePetFusionDetailLite::ClosePage);
}

Task<> PagePetFusionDetailLite::TransitInAsync() {
    // Holds a reference of its own for the length of the waits below.
    const Ref<InstancePetFusion> pet = Data().Data;
    _petFusionInfoView->SetUi(pet);
    // The picture is awaited first, and only then is its holder scaled and placed for this body.
    co_await _petFusionViewUi->SetSpriteAsync(pet, true);
    SetScaleAndBound(PetViewHolder, pet);
    co_await ZorvalaPage::TransitInAsync();
}

}  // namespace Zorvala
