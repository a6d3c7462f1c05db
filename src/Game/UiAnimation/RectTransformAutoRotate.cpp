/*
 * Adds speed times frame time to a node's angles on each update, so the pace does not depend on
 * the frame rate.
 */
#include "Game/UiAnimation/RectTransformAutoRotate.h"

#include "Engine/Core/Time.h"

namespace Zorvala {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

ZORVALA_COMPONENT(RectTransformAutoRotate);

void RectTransformAutoRotate::DeclareFields(Fields& fields) {
    fields.Required("speed", _rotateSpeed);
    fields.Optional("target", _rectTransform);
    fields.Optional("doRotate", _doRotate);
}

void RectTransformAutoRotate::Update() {
    if (!_doRotate) return;
    const Ref<Node> node = _rectTransform ? _rectTransform.Lock() : GetNode();
    const Vec3 angles = node->EulerAngles() + _rotateSpeed * Time::Delta();
    // Keeps the angles from growing without end, which would cost float precision. The sign stays:
    // 370 becomes 10 and -370 becomes -10.
    _currentRotate = {std::fmod(angles.X, kFullTurn), std::fmod(angles.Y, kFullTurn), std::fmod(angles.Z, kFullTurn)};
    node->SetEulerAngles(_currentRotate);
}

}  // namespace Zorvala
