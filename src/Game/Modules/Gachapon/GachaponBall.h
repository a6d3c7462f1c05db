#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Modules/Gachapon/GachaponBallData.h"

namespace Zorvala {

class Image;
class RigidBody;

/// How hard one shake may kick a ball.
struct ShakeRange {
    Vec2 MinForce, MaxForce;
    float MinTorque = 0, MaxTorque = 0;
};

/// One capsule in the glass: a picture that follows a rigid body of its own, except while it is being shot.
class GachaponBall : public Component {
public:
    /// On a template: a copy of it, with a copy of its body.
    Ref<GachaponBall> Create();
    const Zorvala::GachaponBallData& GachaponBallData() const { return _data; }
    void SetData(const Zorvala::GachaponBallData& data);

    void Activate();
    void DeActivate();
    void SyncTransform(float positionMultiplier);
    void Shake(const ShakeRange& range, float multiplier);
    /// Puts the body there, at rest.
    void SetPhysicPosition(Vec2 position);
    Vec2 PhysicPosition() const;

    void DeclareFields(Fields& fields) override;

private:
    Ref<Image> _ballImage;
    Ref<RigidBody> _ballBody;
    Zorvala::GachaponBallData _data;
    bool _isActivated = false;
};

}  // namespace Zorvala
