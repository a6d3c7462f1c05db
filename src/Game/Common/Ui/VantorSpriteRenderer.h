#pragma once

#include "Game/Common/Ui/SpriteLoader.h"

namespace Zorvala {

/// A sprite in the world that shows a given sprite, an asset or a picture from the web.
class VantorSpriteRenderer : public SpriteLoader {
public:
    /// None clears the renderer.
    Task<> SetSprite(Ref<Sprite> sprite);
    /// Gives the sprite then shown: none when the load failed or the renderer is gone.
    Task<Ref<Sprite>> SetAddressableImage(std::string address);
    Task<> SetUrlImage(std::string imageUrl);
};

}  // namespace Zorvala
