/*
 * Turns its setters into SpriteLoader requests.
 */
#include "Game/Common/Ui/VantorSpriteRenderer.h"

namespace Zorvala {

ZORVALA_COMPONENT(VantorSpriteRenderer);

Task<> VantorSpriteRenderer::SetSprite(Ref<Sprite> sprite) {
    return Enqueue({sprite ? ImageType::Sprite : ImageType::None, sprite});
}

Task<Ref<Sprite>> VantorSpriteRenderer::SetAddressableImage(std::string address) {
    // The sprite is read only after this request has had its turn, since a download ahead of it
    // may hold it up.
    co_await Enqueue({ImageType::Addressable, nullptr, address});
    co_return ShownSprite();
}

Task<> VantorSpriteRenderer::SetUrlImage(std::string imageUrl) {
    return Enqueue({ImageType::Url, nullptr, std::move(imageUrl)});
}

}  // namespace Zorvala
