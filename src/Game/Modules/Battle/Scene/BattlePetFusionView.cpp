/*
 * Fills a fused pet's five image layers from the sprite addresses in its data.
 */
#include "Game/Modules/Battle/Scene/BattlePetFusionView.h"

#include "Engine/Ui/Image.h"
#include "Schema/Wire/PetFusionData.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattlePetFusionView);

Task<> BattlePetFusionView::SetPetAsync(const PetFusionData& data) {
    // An empty address marks a slot without a picture. Visibility is set on each call, so a layer
    // hidden for one pet comes back for the next that has a picture there.
    const auto show = [&](const Ref<Image>& renderer, PetFusionSlotType slot) {
        const std::string address = data.GetSpriteAddress(slot);
        renderer->SetSprite(address);
        renderer->SetActive(!address.empty());
    };
    show(BodyRenderer, PetFusionSlotType::Body);
    show(FaceRenderer, PetFusionSlotType::Face);
    show(HeadAccRenderer, PetFusionSlotType::HeadAcc);
    show(BodyAccRenderer, PetFusionSlotType::BodyAcc);
    show(TailRenderer, PetFusionSlotType::Tail);
    return {};
}

void BattlePetFusionView::DeclareFields(Fields& fields) {
    // SetPetAsync uses all five layers without a null check, so each one is required.
    fields.Required("bodyRenderer", BodyRenderer);
    fields.Required("faceRenderer", FaceRenderer);
    fields.Required("headAccRenderer", HeadAccRenderer);
    fields.Required("bodyAccRenderer", BodyAccRenderer);
    fields.Required("tailRenderer", TailRenderer);
}

}  // namespace Zorvala
