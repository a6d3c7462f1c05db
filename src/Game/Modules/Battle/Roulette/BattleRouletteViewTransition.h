#pragma once

#include "Game/UiAnimation/TweenAnimation.h"

namespace Zorvala {

class CanvasGroup;

/// Slides the battle's wheel up into its place as it fades in, and back down as it fades out.
class BattleRouletteViewTransition : public TweenAnimation {
public:
    BattleRouletteViewTransition() : TweenAnimation(Ease::OutBack, Ease::InBack) {}

    void DoKill() override;
    void DeclareFields(Fields& fields) override;

private:
    bool LookUpTarget() override { return LookUp(_canvasGroup); }
    void ApplyOutState() override;
    Tween StartTween(Direction direction, float seconds, const Curve& ease) override;

    Weak<CanvasGroup> _canvasGroup;
    float _inY = -1100;
    float _outY = -1250;
    Tween _fade;
};

}  // namespace Zorvala
