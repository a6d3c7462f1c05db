#pragma once

#include "Game/UiAnimation/PropertyAnimation.h"

namespace Zorvala {

/// Slides a node between two anchored positions.
class AnimationUiAnchorPos : public PropertyAnimation<Node, Vec2> {
public:
    AnimationUiAnchorPos();
};

}  // namespace Zorvala
