/*
 * Turns its setters into SpriteLoader requests, and can fit the node to each sprite applied.
 */
#include "Game/Common/Ui/VantorImage.h"

#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(VantorImage);

Task<> VantorImage::SetSprite(Ref<Sprite> sprite, bool overrideSprite) {
    // No sprite must become a None request: a Sprite request would go to ApplySprite, which
    // switches the image on even with nothing to show.
    return Enqueue({sprite ? ImageType::Sprite : ImageType::None, sprite, {}, overrideSprite});
}

Task<> VantorImage::SetAddressableImage(std::string address, bool overrideSprite) {
    return Enqueue({ImageType::Addressable, nullptr, std::move(address), overrideSprite});
}

Task<> VantorImage::SetUrlImage(std::string imageUrl, bool overrideSprite) {
    return Enqueue({ImageType::Url, nullptr, std::move(imageUrl), overrideSprite});
}

void VantorImage::DeclareFields(Fields& fields) {
    SpriteLoader::DeclareFields(fields);
    fields.Optional("setNativeSizeOnLoad", SetNativeSizeOnLoad);
}

void VantorImage::ApplySprite(Ref<Sprite> sprite, bool overrideSprite) {
    // Passed on without a move, because the size is read from `sprite` afterwards.
    SpriteLoader::ApplySprite(sprite, overrideSprite);
    if (SetNativeSizeOnLoad && sprite && Image()) Image()->GetNode()->SetSize(sprite->Size);
}

}  // namespace Zorvala
