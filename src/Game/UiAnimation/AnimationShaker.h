#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

/// Shakes a node, as a transit or on demand.
class AnimationShaker : public BaseAnimation {
public:
    void DeclareFields(Fields& fields) override;

    Task<> TransitInAsync() override { return TransitAsync(Direction::In); }
    Task<> TransitOutAsync() override { return TransitAsync(Direction::Out); }
    void DoKill() override { _tweener.Kill(); }

    void Shake();

    bool ShakeOnIn = false;
    bool ShakeOnOut = false;

private:
    Task<> TransitAsync(Direction direction);
    void StartShake();

    Weak<Node> _transform;
    bool _doPosition = false;
    float _duration = 0.5f;
    float _strength = 1;
    int _vibrato = 10;
    float _randomness = 1;
    bool _useVector3 = false;
    Vec3 _strengthV3;
    Tween _tweener;
};

}  // namespace Zorvala
