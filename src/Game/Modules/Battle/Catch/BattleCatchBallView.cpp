/*
 * Moves the catch ball through its stages with tweens and plays its effects. A throw goes through
 * FlyOutAsync, DropAsync and ShakeAsync, and Reset brings the ball back to its start. The stages
 * move the same node, so each first kills the tweens that may be left from the one before;
 * otherwise two tweens would pull at one position.
 */
#include "Game/Modules/Battle/Catch/BattleCatchBallView.h"

#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Tween/Tween.h"

namespace Zorvala {

namespace {

constexpr float kStraightAngle = 90;
constexpr float kWidestSwingAngle = 45;
// The shares of the flight in which the ball swings out, and back.
constexpr float kOutwardShare = 0.3f;
constexpr float kReturnShare = 0.5f;
constexpr float kShakeRandomness = 90;

// The effects are optional fields, so a missing one is skipped without notice.
void Play(const Ref<ParticleEmitter>& effect) {
    if (effect) effect->Play();
}

}  // namespace

ZORVALA_COMPONENT(BattleCatchBallView);

void BattleCatchBallView::Reset() {
    Hide();
    _startTransformData.ApplyDataToTransformLocal(GetNode(), true);
}

Task<> BattleCatchBallView::FlyOutAsync(int rarity, float angle) {
    if (IsDestroyed()) co_return;

    Play(_trail);
    Show();
    // Rarity counts from 1 and the list from 0: rarity 3 shows mesh 2 and hides the others. A
    // rarity outside the list shows none.
    for (int i = 0; i < std::ssize(_catchMeshes); ++i) _catchMeshes[i]->SetActive(i == rarity - 1);
    StartFlight(angle);
    // StartFlight only starts the tweens; this wait is what makes the task last as long as the
    // flight, so the trail stops at its end.
    co_await DelaySeconds(_flyDuration, Lifetime());
    StopTrail();
}

void BattleCatchBallView::StartFlight(float angle) {
    const Ref<Node>& ball = GetNode();
    // The spin runs on the mesh and the path on the ball's node, so both have to be cleared.
    Tween::KillAll(_meshTransform);
    Tween::KillAll(ball);

    // Sideways and upward movement take 0.3 + 0.5 = 0.8 of the flight. In a flight of 1 second the
    // ball peaks at 0.3 and is back on its line at 0.8, while depth, scale and rotation go on to
    // the end.
    const float outward = kOutwardShare * _flyDuration;
    const float back = kReturnShare * _flyDuration;
    // 90 degrees gives no swing, 135 gives +_flyMaxMidX and 45 gives -_flyMaxMidX. The value is
    // not clamped, so angles beyond these swing wider.
    const float swing = _flyMaxMidX * (angle - kStraightAngle) / kWidestSwingAngle;
    Tween::Scale(ball, _airTransformData.Scale, _flyDuration, _flyScaleEase);
    Tween::LocalMoveX(ball, swing, outward, Ease::OutCubic).Then(Tween::LocalMoveX(ball, 0, back, Ease::InOutCubic));
    Tween::MoveY(ball, _flyYMid, outward, Ease::OutCubic).Then(Tween::MoveY(ball, _flyY, back, Ease::InOutCubic));
    Tween::LocalMoveZ(ball, _airTransformData.Position.Z, _flyDuration, _flyZEase);
    Tween::Rotate(_meshTransform, _airTransformData.Rotation, _flyDuration, _flyRotateEase, RotateMode::Add);
}

Task<> BattleCatchBallView::DropAsync() {
    Tween::KillAll(GetNode());
    return Tween::LocalMove(GetNode(), _groundTransformData.Position, _dropDuration, _dropEase).Wait();
}

Task<> BattleCatchBallView::ShakeAsync(int count) {
    // Also stops a drop that is still bouncing, since the caller does not have to await DropAsync.
    Tween::KillAll(GetNode());
    for (; count > 0 && !IsDestroyed(); --count) {
        _shakeSfx->Play();
        const Vec3 strength{_shakeStrength, _shakeStrength, _shakeStrength};
        // Runs beside the rotation shake below and has the same duration, so waiting for that one
        // covers both. With the default times a round takes 0.5 + 0.25 seconds, so four rounds
        // take 3.
        Tween::Shake(GetNode(), strength, _shakeDuration, _shakeVibrato, kShakeRandomness);
        co_await Tween::ShakeRotation(GetNode(), strength, _shakeDuration, _shakeVibrato, kShakeRandomness);
        co_await DelaySeconds(_shakeDelayInterval);
    }
}

void BattleCatchBallView::StopTrail() {
    if (_trail) _trail->Stop();
}

void BattleCatchBallView::PlayCatchVfx() {
    Play(_catchVfx);
}

void BattleCatchBallView::PlayCatch2Vfx() {
    Play(_catch2Vfx);
}

void BattleCatchBallView::PlayBeamVfx() {
    Play(_beamVfx);
}

void BattleCatchBallView::PlayFailVfx() {
    // The whole ball disappears, mesh and shadow, before the effect plays in its place.
    Hide();
    Play(_failedVfx);
}

// Optional fields keep the defaults of the class when absent. The shadow and the effects may then
// stay null and are checked before use; the shake sound is required and is used unchecked.
void BattleCatchBallView::DeclareFields(Fields& fields) {
    fields.Required("mesh", _meshTransform);
    fields.Required("catchMeshes", _catchMeshes);
    fields.Optional("shadow", _shadow);
    fields.Required("start", _startTransformData);
    fields.Required("air", _airTransformData);
    fields.Required("ground", _groundTransformData);
    fields.Optional("flyDuration", _flyDuration);
    fields.Required("flyY", _flyY);
    fields.Required("flyYMid", _flyYMid);
    fields.Required("flyMaxMidX", _flyMaxMidX);
    fields.Optional("flyZEase", _flyZEase);
    fields.Optional("flyScaleEase", _flyScaleEase);
    fields.Optional("flyRotateEase", _flyRotateEase);
    fields.Optional("dropDuration", _dropDuration);
    fields.Optional("dropEase", _dropEase);
    fields.Optional("shakeDuration", _shakeDuration);
    fields.Optional("shakeDelayInterval", _shakeDelayInterval);
    fields.Optional("shakeStrength", _shakeStrength);
    fields.Optional("shakeVibrato", _shakeVibrato);
    fields.Optional("trail", _trail);
    fields.Optional("failedVfx", _failedVfx);
    fields.Optional("catchVfx", _catchVfx);
    fields.Optional("catch2Vfx", _catch2Vfx);
    fields.Optional("beamVfx", _beamVfx);
    fields.Required("shakeSfx", _shakeSfx);
}

void BattleCatchBallView::SetVisible(bool visible) {
    _meshTransform->SetActive(visible);
    if (_shadow) _shadow->SetActive(visible);
}

}  // namespace Zorvala
