#pragma once

#include "Engine/Ui/Image.h"
#include "Game/UiAnimation/PropertyAnimation.h"

namespace Zorvala {

/// Fills an image in and empties it out.
class AnimationUiImageFill : public PropertyAnimation<Image, float> {
public:
    AnimationUiImageFill();
};

}  // namespace Zorvala
