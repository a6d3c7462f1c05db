#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

/// An animation that tweens its target between an in and an out state. A later transit takes over from an earlier one.
class TweenAnimation : public BaseAnimation {
public:
    void DeclareFields(Fields& fields) override;

    Task<> TransitInAsync() override { return TransitAsync(Direction::In); }
    Task<> TransitOutAsync() override { return TransitAsync(Direction::Out); }
    void DoKill() override { _tweener.Kill(); }

protected:
    TweenAnimation(Ease inEase, Ease outEase) : _transitInEase(inEase), _transitOutEase(outEase) {}

    void OnEnable() override;

    /// False when there is nothing to animate.
    virtual bool LookUpTarget() = 0;
    virtual void ApplyOutState() = 0;
    /// At the first activation, when the layout asks for it.
    virtual void ApplyOutStateOnStart() {
        if (LookUpTarget()) ApplyOutState();
    }
    /// False for an animation whose tween still plays on its target after the component itself has gone.
    virtual bool EndsWhenDestroyed() const { return true; }
    virtual Tween StartTween(Direction direction, float seconds, const Curve& ease) = 0;

    /// A target that the layout left out is the one on this component's own node.
    template <class T>
    bool LookUp(Weak<T>& target) const {
        if (target) return true;
        if constexpr (std::is_same_v<T, Node>) {
            target = GetNode();
        } else {
            target = GetComponent<T>();
        }
        return static_cast<bool>(target);
    }

private:
    Task<> TransitAsync(Direction direction);

    bool _setOutOnStart = true;
    Curve _transitInEase;
    Curve _transitOutEase;
    Tween _tweener;
};

}  // namespace Zorvala
