#pragma once

#include "Game/UiAnimation/TweenAnimation.h"

namespace Zorvala {

class CanvasGroup;

/// Pops a node in and out: it scales and fades at once, and takes touches only while in.
class AnimationUiBob : public TweenAnimation {
public:
    AnimationUiBob() : TweenAnimation(Ease::OutBack, Ease::InBack) {}
    void DeclareFields(Fields& fields) override;
    void DoKill() override;

private:
    bool LookUpTarget() override;
    void ApplyOutState() override;
    void ApplyOutStateOnStart() override;
    Tween StartTween(Direction direction, float seconds, const Curve& ease) override;
    void SetTouchable(bool touchable);

    Weak<Node> _rectTransform;
    Weak<CanvasGroup> _canvasGroup;
    float _inScale = 1;
    float _outScale = 0.5f;
    Tween _fade;
};

}  // namespace Zorvala
