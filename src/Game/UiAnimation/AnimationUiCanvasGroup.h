#pragma once

#include "Engine/Ui/CanvasGroup.h"
#include "Game/UiAnimation/PropertyAnimation.h"

namespace Zorvala {

/// Fades a canvas group. It takes touches from the moment it begins to fade in until it begins to fade out.
class AnimationUiCanvasGroup : public PropertyAnimation<CanvasGroup, float> {
public:
    AnimationUiCanvasGroup();
    void DeclareFields(Fields& fields) override;

    /// A fade that is running goes on.
    void SetOut() override;

private:
    void ApplyOutState() override;
    Tween StartTween(Direction direction, float seconds, const Curve& ease) override;
    void SetTouchable(bool touchable);

    bool _ignoreInteractable = false;
    bool _ignoreBlockRayCast = false;
};

}  // namespace Zorvala
