/*
 * Fills in the steps that TweenAnimation leaves open, using a getter and a setter for one
 * property. Fields are read first, then creation may capture the in value, and transits later
 * tween towards the value of their direction.
 */
#pragma once

#include "Game/UiAnimation/TweenAnimation.h"

namespace Zorvala {

/// A tween animation of one property. Where the layout gives no in value, it is the value that the target is laid out
/// with.
template <class Target, class Value>
class PropertyAnimation : public TweenAnimation {
public:
    void DeclareFields(Fields& fields) override {
        TweenAnimation::DeclareFields(fields);
        fields.Optional("target", _target);
        // Remembers that the key was absent, since a default in value looks the same as one that
        // was given.
        _inAsLaidOut = !fields.Optional("in", _inValue);
        fields.Optional("out", _outValue);
    }

protected:
    using Getter = Value (*)(Target&);
    using Setter = void (*)(Target&, Value);

    PropertyAnimation(Getter get, Setter set, Ease inEase = Ease::OutBack, Ease outEase = Ease::InBack)
        : TweenAnimation(inEase, outEase), _get(get), _set(set) {}

    void OnCreate() override {
        // Has to run before an out state or tween changes the property, or the changed value would
        // become the in value.
        if (_inAsLaidOut && LookUpTarget()) _inValue = _get(*_target.Lock());
    }
    bool LookUpTarget() override { return LookUp(_target); }
    // Locks without a check, so LookUpTarget must have returned true first.
    void ApplyOutState() override { _set(*_target.Lock(), _outValue); }
    Tween StartTween(Direction direction, float seconds, const Curve& ease) override {
        return Tween::Property(_target.Lock(), _get, _set, ValueOf(direction), seconds, ease);
    }
    Value ValueOf(Direction direction) const { return direction == Direction::In ? _inValue : _outValue; }

    Weak<Target> _target;
    Value _inValue{};
    Value _outValue{};
    bool _inAsLaidOut = false;

private:
    Getter _get;
    Setter _set;
};

}  // namespace Zorvala
