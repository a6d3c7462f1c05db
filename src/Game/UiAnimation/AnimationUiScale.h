#pragma once

#include "Game/UiAnimation/PropertyAnimation.h"

namespace Zorvala {

/// Grows a node in and shrinks it out.
class AnimationUiScale : public PropertyAnimation<Node, Vec3> {
public:
    AnimationUiScale();
};

}  // namespace Zorvala
