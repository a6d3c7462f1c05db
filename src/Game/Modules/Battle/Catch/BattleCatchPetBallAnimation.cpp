/*
 * Plays the whole catch scene for a result that the caller passes in as success.
 * DoCatchAnimationAsync runs the stages in order: throw and lift, drawing the pet in, drop and
 * wobble, and on a failure the escape. Within a stage, some movements are started without waiting
 * and run beside the one that is awaited. The pet's resting transform, stored in OnCreate, is the
 * reference for every height and for the return.
 */
#include "Game/Modules/Battle/Catch/BattleCatchPetBallAnimation.h"

#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Battle/Catch/BattleCatchBallView.h"
#include "Game/Modules/Battle/Hud/BattleTitleAnimationView.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Scene/BattleCamera.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"

namespace Zorvala {

namespace {

// How far the pet rises above its rest for the catch, and how far below it the pet starts when it
// escapes.
constexpr float kLift = 1.5f;
constexpr float kLiftDelay = 0.5f;
constexpr float kRestingShadow = 0.6f;
constexpr float kLiftedShadow = 0.2f;
/// The scene gives the opponent this scale at rest.
constexpr float kEscapedScale = 4;
constexpr float kEscapeHop = 0.5f;
constexpr int kBeamMilliseconds = 400;
constexpr int kSuspenseMilliseconds = 500;
// Also the upper bound for the wobbles of a successful catch.
constexpr int kShakesOfAnEscape = 4;

void LogStep(const std::string& message) {
    MainAppLog::Log("BattleController", message);
}

}  // namespace

ZORVALA_COMPONENT(BattleCatchPetBallAnimation);

Task<> BattleCatchPetBallAnimation::DoCatchAnimationAsync(int ballRarity, Ref<PageBattle> pageBattle, bool success,
                                                          std::string ballSprite, Ref<FeedbackPlayer> beamSfx,
                                                          Ref<FeedbackPlayer> shineSfx, float swipeAngle) {
    LogStep("DoCatchAnimationAsync");
    pageBattle->HideCatchUi();
    LogStep("Ball Fly out");
    // The throw, the lift of the pet and the camera move run at the same time; only the camera is
    // awaited.
    _catchBall->FlyOutAsync(ballRarity, swipeAngle).Forget();
    LiftPet();
    LogStep("Camera Slide Up");
    co_await _battleCamera->SlideToCatchMode(1);
    // The page may have been closed during the camera move, and its title view is used next.
    pageBattle->Lifetime().ThrowIfCancelled();

    LogStep("Show Ball Type UI");
    co_await pageBattle->TitleAnimationView()->PlayBallRarityAnimationAsync(static_cast<Rarity>(ballRarity),
                                                                            ballSprite);
    co_await DrawPetInAsync(beamSfx, shineSfx);
    co_await DropAndShakeAsync(success);
    // After a success the pet stays inactive and the ball stays on the ground.
    if (!success) co_await ReleasePetAsync();
}

void BattleCatchPetBallAnimation::DeclareFields(Fields& fields) {
    fields.Required("opponentPetView", _opponentPetView);
    fields.Required("catchBall", _catchBall);
    fields.Required("battleCamera", _battleCamera);
}

void BattleCatchPetBallAnimation::OnCreate() {
    // Has to be read before any animation moves the pet, because later stages treat this as its
    // rest.
    _petOriginalTransform.ApplyTransformLocalToData(_opponentPetView->GetNode());
}

void BattleCatchPetBallAnimation::LiftPet() {
    LogStep("Opponent Slide Up");
    // Starts after 0.5 seconds and takes 1, so the pet is up 1.5 seconds after the throw. The
    // shadow has the same delay and length and fades from 0.6 to 0.2 as the pet rises.
    Tween::MoveY(_opponentPetView->GetNode(), _petOriginalTransform.Position.Y + kLift, 1, Ease::OutBack)
        .Delay(kLiftDelay);
    FadeShadow(kRestingShadow, kLiftedShadow, 1, Ease::OutBack).Delay(kLiftDelay);
}

Tween BattleCatchPetBallAnimation::FadeShadow(float from, float to, float seconds, Ease ease) const {
    const Ref<Image>& shadow = _opponentPetView->ShadowProjector();
    // Without a shadow an empty tween is returned, so callers can still chain a delay to it.
    if (!shadow) return {};
    // The lambda keeps its own reference to the shadow, since it is called long after this
    // function has returned.
    return Tween::Number(shadow, from, to, seconds, [shadow](float alpha) { shadow->SetAlpha(alpha); }, ease);
}

Task<> BattleCatchPetBallAnimation::DrawPetInAsync(Ref<FeedbackPlayer> beamSfx, Ref<FeedbackPlayer> shineSfx) {
    LogStep("Pet goes into ball");
    beamSfx->Play();
    _catchBall->PlayCatchVfx();
    _opponentPetView->PixelateOut(1);
    co_await Delay(kBeamMilliseconds, Lifetime());
    _catchBall->PlayBeamVfx();
    co_await Delay(kBeamMilliseconds, Lifetime());

    const Ref<Node> pet = _opponentPetView->GetNode();
    shineSfx->Play();
    Tween::Scale(pet, 0.f, 0.2f, Ease::InQuad);
    // The target is the ball's position at this moment and does not follow the ball. The scaling
    // above takes the same 0.2 seconds, so the pet has shrunk to nothing as it arrives.
    co_await Tween::Move(pet, _catchBall->GetNode()->WorldPosition(), 0.2f, Ease::InQuart);

    _catchBall->PlayCatch2Vfx();
    // Hidden first, so the jump back to the resting transform is not seen.
    pet->SetActive(false);
    _petOriginalTransform.ApplyDataToTransformLocal(pet, false);
}

Task<> BattleCatchPetBallAnimation::DropAndShakeAsync(bool success) {
    LogStep("Ball drop to ground");
    // Not awaited: the camera move and the pause give the ball time to fall, and ShakeAsync ends
    // whatever is left of the drop.
    _catchBall->DropAsync().Forget();
    LogStep("Camera pan down");
    co_await _battleCamera->SlideToCatchGround(1);
    co_await Delay(kSuspenseMilliseconds, Lifetime());

    LogStep("Ball shake");
    // An escape always wobbles four times. A catch draws its number from a range that starts at 1,
    // so it can settle sooner. The draw affects only the show, not the result.
    co_await _catchBall->ShakeAsync(success ? World::Get<CosmeticRandom>().Range(1, kShakesOfAnEscape)
                                            : kShakesOfAnEscape);
    co_await Delay(kSuspenseMilliseconds, Lifetime());
}

Task<> BattleCatchPetBallAnimation::ReleasePetAsync() {
    LogStep("Pet reappear");
    const Ref<Node> pet = _opponentPetView->GetNode();
    const Vec3 rest = _petOriginalTransform.Position;
    _catchBall->PlayFailVfx();
    pet->SetActive(true);
    _opponentPetView->SetCatch(true);
    _battleCamera->SlideToStartMode(0.5f).Forget();

    // The pet jumps out from below its rest. With a rest height of 0 it starts at -1.5, rises to
    // 0.5 in 0.3 seconds and falls back to 0 in 0.2. Together that is 0.5 seconds, as long as the
    // scale and shadow tweens, so those are finished too when the task ends.
    pet->SetLocalPosition(rest - Vec3{0, kLift});
    Tween::Scale(pet, kEscapedScale, 0.5f, Ease::InOutQuad);
    FadeShadow(kLiftedShadow, kRestingShadow, 0.5f, Ease::InOutQuad);
    co_await Tween::LocalMove(pet, rest + Vec3{0, kEscapeHop}, 0.3f, Ease::OutCubic);
    co_await Tween::LocalMove(pet, rest, 0.2f, Ease::InQuad);
}

}  // namespace Zorvala
