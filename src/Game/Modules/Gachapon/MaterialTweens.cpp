/*
 * Advances a hue or a shine position by speed times the frame's time and writes it to the target's
 * material; without a target, or with the tween switched off, nothing moves.
 */
#include "Game/Modules/Gachapon/MaterialTweens.h"

#include "Engine/Ui/Graphic.h"

namespace Zorvala {

ZORVALA_COMPONENT(HueShiftTween);
ZORVALA_COMPONENT(ShineTween);

void HueShiftTween::DeclareFields(Fields& fields) {
    fields.Optional("target", _material);
    fields.Required("speed", _speed);
    fields.Optional("tween", _tween);
}

void HueShiftTween::Update() {
    if (!_tween || !_material) return;
    // Wraps instead of growing: 350 plus 20 becomes 10.
    _currentHue = std::fmod(_currentHue + _speed * Time::Delta(), 360.f);
    _material->Material().HsvShift = _currentHue;
}

void ShineTween::DeclareFields(Fields& fields) {
    fields.Optional("target", _material);
    fields.Required("speed", _speed);
    fields.Optional("delay", _delay);
    fields.Optional("tween", _tween);
}

void ShineTween::Update() {
    if (!_tween || !_material) return;
    if (_isDelay) {
        _delayCount += Time::Delta();
        _isDelay = _delayCount <= _delay;
        return;
    }
    _currentValue += _speed * Time::Delta();
    _isDelay = _currentValue >= 1;
    _delayCount = 0;
    // Keeps the overshoot: 0.98 plus 0.05 becomes 0.03, from which the sweep goes on after the
    // pause.
    _currentValue = std::fmod(_currentValue, 1.f);
    _material->Material().ShineLocation = _currentValue;
}

}  // namespace Zorvala
