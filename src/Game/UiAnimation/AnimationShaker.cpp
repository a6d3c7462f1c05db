#include "Game/UiAnimation/AnimationShaker.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationShaker);

void AnimationShaker::DeclareFields(Fields& fields) {
    // Its `duration` is the shake's alone: a group that times it still reads the base durations.
    DeclareTransitFields(fields);
    fields.Optional("target", _transform);
    fields.Optional("shakeOnIn", ShakeOnIn);
    fields.Optional("shakeOnOut", ShakeOnOut);
    fields.Optional("doPosition", _doPosition);
    fields.Optional("duration", _duration);
    fields.Optional("strength", _strength);
    fields.Optional("vibrato", _vibrato);
    fields.Optional("randomness", _randomness);
    _useVector3 = fields.Optional("strengthV3", _strengthV3);
}

void AnimationShaker::Shake() {
    if (!_doPosition) return;
    _tweener.Kill(true);
    StartShake();
}

Task<> AnimationShaker::TransitAsync(Direction direction) {
    co_await BeginTransitAsync(direction);
    if (direction == Direction::In ? ShakeOnIn : ShakeOnOut) {
        DoKill();
        StartShake();
    }
    co_await _tweener;
    co_await EndTransitAsync(direction);
}

void AnimationShaker::StartShake() {
    const Vec3 strength = _useVector3 ? _strengthV3 : Vec3::All(_strength);
    _tweener = Tween::Shake(_transform ? _transform.Lock() : GetNode(), strength, _duration, _vibrato, _randomness);
}

}  // namespace Zorvala
