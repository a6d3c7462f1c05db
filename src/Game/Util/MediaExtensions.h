#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Ui/Image.h"

namespace Zorvala::MediaExtensions {

/// A sprite over the whole picture, with its pivot at the centre.
inline Ref<Sprite> CreateSprite(Picture texture) {
    return Sprite::FromPicture(std::move(texture));
}

inline void SetSprite(const Ref<Image>& image, Picture texture) {
    image->SetSprite(CreateSprite(std::move(texture)));
}

}  // namespace Zorvala::MediaExtensions
