#pragma once

#include "Game/UiAnimation/PropertyAnimation.h"

namespace Zorvala {

/// Turns a node between two sets of Euler angles.
class AnimationUiLocalRotation : public PropertyAnimation<Node, Vec3> {
public:
    AnimationUiLocalRotation();
    void DeclareFields(Fields& fields) override;

private:
    Tween StartTween(Direction direction, float seconds, const Curve& ease) override;

    RotateMode _inRotationMode = RotateMode::Shortest;
    RotateMode _outRotationMode = RotateMode::Shortest;
};

}  // namespace Zorvala
