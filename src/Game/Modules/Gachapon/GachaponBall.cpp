/*
 * Couples a ball's picture to a separate rigid body. Shake and SetPhysicPosition act on the body
 * alone, and SyncTransform carries the outcome over to the picture. Activation switches the body
 * and the coupling together.
 */
#include "Game/Modules/Gachapon/GachaponBall.h"

#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponBall);

void GachaponBall::DeclareFields(Fields& fields) {
    fields.Required("image", _ballImage);
    fields.Required("body", _ballBody);
}

Ref<GachaponBall> GachaponBall::Create() {
    const Ref<GachaponBall> ball = Clone(Ref<GachaponBall>(this), GetNode()->Parent());
    // The body lies outside the ball's own node, so it is cloned separately and the copy moves by
    // itself.
    ball->_ballBody = Clone(_ballBody, _ballBody->GetNode()->Parent());
    return ball;
}

void GachaponBall::SetData(const Zorvala::GachaponBallData& data) {
    _data = data;
    _ballImage->SetSprite(data.Icon);
}

void GachaponBall::Activate() {
    _isActivated = true;
    _ballBody->SetActive(true);
}

void GachaponBall::DeActivate() {
    _isActivated = false;
    _ballBody->SetActive(false);
}

void GachaponBall::SyncTransform(float positionMultiplier) {
    // An inactive ball's picture stays free to be moved by others.
    if (!_isActivated) return;
    // With a multiplier of 0.5, a body at (10, 20) puts the picture at (5, 10). Rotation is taken
    // over unscaled.
    GetNode()->SetLocalPosition(PhysicPosition() * positionMultiplier);
    GetNode()->SetRotation(_ballBody->GetNode()->Rotation());
}

void GachaponBall::Shake(const ShakeRange& range, float multiplier) {
    if (!_isActivated) return;
    Random& random = World::Get<CosmeticRandom>();
    const Vec2 force{random.Range(range.MinForce.X, range.MaxForce.X),
                     random.Range(range.MinForce.Y, range.MaxForce.Y)};
    _ballBody->AddImpulse(force * multiplier);
    _ballBody->AddTorqueImpulse(random.Range(range.MinTorque, range.MaxTorque) * multiplier);
}

void GachaponBall::SetPhysicPosition(Vec2 position) {
    // Without clearing both speeds the body would go on from its new place with its old motion.
    _ballBody->SetVelocity({});
    _ballBody->SetAngularVelocity(0);
    _ballBody->SetPosition(position);
}

Vec2 GachaponBall::PhysicPosition() const {
    return _ballBody->GetNode()->LocalPosition().XY();
}

}  // namespace Zorvala
