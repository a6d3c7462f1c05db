#include "Game/UiAnimation/AnimationUiCanvasGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiCanvasGroup);

AnimationUiCanvasGroup::AnimationUiCanvasGroup()
    : PropertyAnimation([](CanvasGroup& group) { return group.Alpha(); },
                        [](CanvasGroup& group, float alpha) { group.SetAlpha(alpha); }, Ease::OutCubic, Ease::InCubic) {
    _inValue = 1;
}

void AnimationUiCanvasGroup::DeclareFields(Fields& fields) {
    PropertyAnimation::DeclareFields(fields);
    _inAsLaidOut = false;
    fields.Optional("ignoreInteractable", _ignoreInteractable);
    fields.Optional("ignoreBlockRayCast", _ignoreBlockRayCast);
}

void AnimationUiCanvasGroup::SetOut() {
    if (LookUpTarget()) ApplyOutState();
}

void AnimationUiCanvasGroup::ApplyOutState() {
    PropertyAnimation::ApplyOutState();
    SetTouchable(false);
}

Tween AnimationUiCanvasGroup::StartTween(Direction direction, float seconds, const Curve& ease) {
    SetTouchable(direction == Direction::In);
    return PropertyAnimation::StartTween(direction, seconds, ease);
}

void AnimationUiCanvasGroup::SetTouchable(bool touchable) {
    if (!_ignoreInteractable) _target->SetInteractable(touchable);
    if (!_ignoreBlockRayCast) _target->SetBlocksRaycasts(touchable);
}

}  // namespace Zorvala
