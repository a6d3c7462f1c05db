#pragma once

#include "Game/Common/Ui/SpriteLoader.h"

namespace Zorvala {

/// An interface image that shows a given sprite, an asset or a picture from the web.
class VantorImage : public SpriteLoader {
public:
    /// None clears the image.
    Task<> SetSprite(Ref<Sprite> sprite, bool overrideSprite = false);
    Task<> SetAddressableImage(std::string address, bool overrideSprite = false);
    Task<> SetUrlImage(std::string imageUrl, bool overrideSprite = false);

    void DeclareFields(Fields& fields) override;

    bool SetNativeSizeOnLoad = false;

protected:
    void ApplySprite(Ref<Sprite> sprite, bool overrideSprite) override;
};

}  // namespace Zorvala
