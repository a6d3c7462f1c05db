/*
 * Turns a node by handing its angles to the shared property animation, but starts its own rotation
 * tween so that in and out can follow different rotation modes.
 */
#include "Game/UiAnimation/AnimationUiLocalRotation.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiLocalRotation);

AnimationUiLocalRotation::AnimationUiLocalRotation()
    : PropertyAnimation([](Node& node) { return node.EulerAngles(); },
                        [](Node& node, Vec3 degrees) { node.SetEulerAngles(degrees); }) {}

void AnimationUiLocalRotation::DeclareFields(Fields& fields) {
    PropertyAnimation::DeclareFields(fields);
    fields.Optional("inRotationMode", _inRotationMode);
    fields.Optional("outRotationMode", _outRotationMode);
}

// The base's getter and setter still read the laid-out angles and apply the out state; the tween
// alone bypasses them.
Tween AnimationUiLocalRotation::StartTween(Direction direction, float seconds, const Curve& ease) {
    const RotateMode mode = direction == Direction::In ? _inRotationMode : _outRotationMode;
    return Tween::Rotate(_target.Lock(), ValueOf(direction), seconds, ease, mode);
}

}  // namespace Zorvala
