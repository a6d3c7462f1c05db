#pragma once

#include "Game/UiAnimation/PropertyAnimation.h"

namespace Zorvala {

/// Resizes a node, as a bar that fills.
class AnimationUiDeltaSize : public PropertyAnimation<Node, Vec2> {
public:
    AnimationUiDeltaSize();

    using BaseAnimation::SetOut;
    void SetIn(Vec2 sizeDelta) { _inValue = sizeDelta; }
    void SetOut(Vec2 sizeDelta) { _outValue = sizeDelta; }

private:
    bool EndsWhenDestroyed() const override { return false; }
};

}  // namespace Zorvala
