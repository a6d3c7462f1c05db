#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Graphic;

/// Turns a graphic's hue round and round.
class HueShiftTween : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void Update() override;

    Ref<Graphic> _material;
    /// Degrees a second.
    float _speed = 0;
    bool _tween = true;
    float _currentHue = 0;
};

/// Sweeps a band of light across a graphic, again and again, with a pause in between.
class ShineTween : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void Update() override;

    Ref<Graphic> _material;
    /// Sweeps a second.
    float _speed = 0;
    float _delay = 0;
    bool _tween = true;
    float _currentValue = 0;
    bool _isDelay = false;
    float _delayCount = 0;
};

}  // namespace Zorvala
