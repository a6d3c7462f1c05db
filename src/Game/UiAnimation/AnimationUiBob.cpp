#include "Game/UiAnimation/AnimationUiBob.h"

#include "Engine/Ui/CanvasGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiBob);

void AnimationUiBob::DeclareFields(Fields& fields) {
    TweenAnimation::DeclareFields(fields);
    if (fields.Optional("target", _rectTransform)) fields.Optional("target", _canvasGroup);
    fields.Optional("in", _inScale);
    fields.Optional("out", _outScale);
}

void AnimationUiBob::DoKill() {
    _fade.Kill();
    TweenAnimation::DoKill();
}

bool AnimationUiBob::LookUpTarget() {
    return LookUp(_rectTransform) && LookUp(_canvasGroup);
}

void AnimationUiBob::ApplyOutState() {
    SetTouchable(false);
    _canvasGroup->SetAlpha(0);
    _rectTransform->SetScale(_outScale);
}

// Each part that is there takes its out state, also when the other one is missing.
void AnimationUiBob::ApplyOutStateOnStart() {
    if (LookUp(_canvasGroup)) {
        _canvasGroup->SetAlpha(0);
        SetTouchable(false);
    }
    if (LookUp(_rectTransform)) _rectTransform->SetScale(_outScale);
}

Tween AnimationUiBob::StartTween(Direction direction, float seconds, const Curve& ease) {
    const bool in = direction == Direction::In;
    SetTouchable(in);
    _fade = Tween::Fade(_canvasGroup.Lock(), in ? 1 : 0, seconds, ease);
    return Tween::Scale(_rectTransform.Lock(), in ? _inScale : _outScale, seconds, ease);
}

void AnimationUiBob::SetTouchable(bool touchable) {
    _canvasGroup->SetInteractable(touchable);
    _canvasGroup->SetBlocksRaycasts(touchable);
}

}  // namespace Zorvala
