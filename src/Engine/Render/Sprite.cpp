/*
 * Makes a sprite that spans the whole of its own new texture.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Render/Texture.h"

namespace Zorvala {

Ref<Sprite> Sprite::FromPicture(Picture picture) {
    Ref<Sprite> sprite = MakeRef<Sprite>();
    sprite->Texture = std::make_shared<Zorvala::Texture>(std::move(picture));
    // Asked of the texture, since the picture has been moved into it.
    sprite->Size = sprite->Texture->Size();
    sprite->Texels = {{}, sprite->Size};
    return sprite;
}

}  // namespace Zorvala
