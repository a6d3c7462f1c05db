#pragma once

#include "Engine/Ui/Graphic.h"
#include "Game/UiAnimation/PropertyAnimation.h"

namespace Zorvala {

/// Blends a graphic between two colours.
class AnimationUiImageColor : public PropertyAnimation<Graphic, Color> {
public:
    AnimationUiImageColor();

private:
    bool EndsWhenDestroyed() const override { return false; }
};

}  // namespace Zorvala
