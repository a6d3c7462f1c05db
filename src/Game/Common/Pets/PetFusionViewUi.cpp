/*
 * Draws a fused pet as five images, filled either from the sprite addresses of its parts, which
 * load asynchronously, or from the sprites that a battle rig's renderers hold at that moment. Each
 * path ends in a static helper for a single image, which leaves an image without a sprite
 * disabled. Images() fixes the order that the rig path relies on.
 */
#include "Game/Common/Pets/PetFusionViewUi.h"

#include "Engine/Ui/Image.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Modules/Battle/Scene/BattlePetFusionView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetFusionViewUi);

void PetFusionViewUi::DeclareFields(Fields& fields) {
    fields.Required("petBodyImage", _petBodyImage);
    fields.Required("petFaceImage", _petFaceImage);
    fields.Required("petHeadAccImage", _petHeadAccImage);
    fields.Required("petBodyAccImage", _petBodyAccImage);
    fields.Required("petTailImage", _petTailImage);
}

Task<> PetFusionViewUi::SetSpriteAsync(Ref<InstancePetFusion> pet, bool setNativeSize) {
    const PetFusionData& parts = pet->PetFusionData();
    // The five loads are awaited together, and native sizes wait for all of them, because a native
    // size is taken from the sprite.
    co_await WhenAll({SetSpriteAsync(_petBodyImage, parts.GetSpriteAddress(PetFusionSlotType::Body)),
                      SetSpriteAsync(_petFaceImage, parts.GetSpriteAddress(PetFusionSlotType::Face)),
                      SetSpriteAsync(_petHeadAccImage, parts.GetSpriteAddress(PetFusionSlotType::HeadAcc)),
                      SetSpriteAsync(_petBodyAccImage, parts.GetSpriteAddress(PetFusionSlotType::BodyAcc)),
                      SetSpriteAsync(_petTailImage, parts.GetSpriteAddress(PetFusionSlotType::Tail))});
    if (!setNativeSize) co_return;
    for (const Ref<Image>& image : Images()) image->SetNativeSize();
}

Task<> PetFusionViewUi::SetSpriteAsync(Ref<Image> target, std::string address) {
    co_await target->GetNode()->GetOrAddComponent<VantorImage>()->SetAddressableImage(address);
    target->SetEnabled(target->Sprite() != nullptr);
}

void PetFusionViewUi::UnsetImage() {
    for (const Ref<Image>& image : Images()) SetSpriteAsync(image, "").Forget();
}

void PetFusionViewUi::SetSprite(const Ref<BattlePetFusionView>& fusionView, bool setNativeSize) {
    const auto images = Images();
    const auto renderers = fusionView->Renderers();
    // Images and renderers are paired by index alone, so the rig needs at least five renderers,
    // ordered body, face, head accessory, body accessory, tail.
    for (size_t i = 0; i < images.size(); ++i) SetSprite(images[i], renderers[i]->Sprite(), setNativeSize);
}

void PetFusionViewUi::SetSprite(const Ref<Image>& target, const Ref<Sprite>& source, bool setNativeSize) {
    // A sprite that is already shown ends the call here, before the enabled state and the size are
    // touched.
    if (target->Sprite() == source) return;
    target->SetSprite(source);
    target->SetEnabled(source != nullptr);
    if (setNativeSize) target->SetNativeSize();
}

}  // namespace Zorvala
