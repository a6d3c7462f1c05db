/*
 * Dresses a fused pet by loading one sprite for each of its five layers. The loads run side by
 * side, and the task of SetPetAsync ends when the last one has finished.
 */
#include "Game/Common/Pets/BattlePetFusionView.h"

#include "Engine/Ui/SpriteRenderer.h"
#include "Game/Common/Ui/VantorSpriteRenderer.h"
#include "Schema/Wire/PetFusionData.h"

namespace Zorvala {

namespace {

// Both parameters are taken by value, so the coroutine owns them across its wait.
Task<> LoadPart(Ref<SpriteRenderer> renderer, std::string address) {
    const auto loader = renderer->GetNode()->GetOrAddComponent<VantorSpriteRenderer>();
    // A slot without a sprite is hidden, and comes back when a later pet fills it.
    renderer->SetActive(!address.empty());
    co_await loader->SetAddressableImage(address);
}

}  // namespace

ZORVALA_COMPONENT(BattlePetFusionView);

void BattlePetFusionView::DeclareFields(Fields& fields) {
    fields.Required("bodyRenderer", BodyRenderer);
    fields.Required("faceRenderer", FaceRenderer);
    fields.Required("headAccRenderer", HeadAccRenderer);
    fields.Required("bodyAccRenderer", BodyAccRenderer);
    fields.Required("tailRenderer", TailRenderer);
}

Task<> BattlePetFusionView::SetPetAsync(const PetFusionData& petFusionData) {
    // This is no coroutine: every address is read before it returns, so petFusionData need not
    // outlive the call.
    return WhenAll({LoadPart(BodyRenderer, petFusionData.GetSpriteAddress(PetFusionSlotType::Body)),
                    LoadPart(FaceRenderer, petFusionData.GetSpriteAddress(PetFusionSlotType::Face)),
                    LoadPart(HeadAccRenderer, petFusionData.GetSpriteAddress(PetFusionSlotType::HeadAcc)),
                    LoadPart(BodyAccRenderer, petFusionData.GetSpriteAddress(PetFusionSlotType::BodyAcc)),
                    LoadPart(TailRenderer, petFusionData.GetSpriteAddress(PetFusionSlotType::Tail))});
}

}  // namespace Zorvala
