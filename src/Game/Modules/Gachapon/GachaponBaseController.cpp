/*
 * Turns presses on a gacha machine into rolls and loads the machine's pictures and environment.
 * Hold starts the shake and the squeeze, Release ends them, and either the release or the finished
 * squeeze starts DoSummon, depending on _requireHoldDuration. The flags _doRelease, _doSummon and
 * _summonedByHold carry a gesture's state between these methods, so that one gesture gives at most
 * one roll. Loading is separate and has its own cancel token, which a newer load or an unload
 * cancels.
 */
#include "Game/Modules/Gachapon/GachaponBaseController.h"

#include "Engine/Core/Guard.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Modules/DropRates/PageGachaponDropList.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/Gachapon/GachaponEnvironmentLoader.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {
namespace {

// Squeezed means 2% wider and 5% lower than at rest.
constexpr Vec3 kSqueezedScale{1.02f, 0.95f, 1};
constexpr Vec3 kHiddenPetOffset{0, 300, 0};
constexpr float kBounceSeconds = 0.1f;
constexpr float kBounceOvershoot = 1.7f;
constexpr int kMiniShakeMilliseconds = 100;

}  // namespace

void GachaponBaseController::DeclareFields(Fields& fields) {
    fields.Required("machine", _gachaponMachine);
    fields.Required("machineBack", _machineBack);
    fields.Required("machineFront", _machineFront);
    fields.Required("machineBodyButton", _machineBodyButton);
    // A layout may lack the holder, the background or the logo; the code tests each one before
    // using it.
    fields.Optional("machineHolder", _machineHolder);
    fields.Optional("machineBackground", _machineBackground);
    fields.Optional("machineLogo", _machineLogo);
    fields.Optional("requireHoldDuration", _requireHoldDuration);
    fields.Optional("holdVfxDuration", _holdVfxDuration);
    fields.Required("holdDuration", _holdDuration);
    fields.Required("miniShakeMultiplier", _miniShakeMultiplier);
    fields.Required("minShake", _shake.MinForce);
    fields.Required("maxShake", _shake.MaxForce);
    fields.Required("minRotate", _shake.MinTorque);
    fields.Required("maxRotate", _shake.MaxTorque);
    fields.Optional("positionMultiplier", _positionMultiplier);
    fields.Required("frontBall", _frontBall);
    fields.Required("middleBall", _middleBall);
    fields.Required("backBall", _backBall);
    fields.Required("ballVfx", _ballVfx);
    fields.Required("numberBallsPerLayer", _numberBallsPerLayer);
    fields.Required("ballData", _ballData);
    fields.Required("holdSfx", _holdSfx);
    fields.Required("shakeSfx", _shakeSfx);
    fields.Required("releaseWithoutSummonSfx", _releaseWithoutSummonSfx);
    fields.Required("shootSfx", _shootSfx);
    fields.Required("shootDuration", _shootDuration);
    fields.Required("shootYPos", _shootYPos);
}

void GachaponBaseController::OnCreate() {
    GenerateBalls();
    _machineBodyButton->OnPress(this, &GachaponBaseController::MachineBodyPress);
    _machineBodyButton->OnRelease(this, &GachaponBaseController::MachineBodyRelease);
}

void GachaponBaseController::Hold(bool holdOnly) {
    bool canRoll = false;
    // InvalidHold answers twice: its result can refuse the hold outright, and canRoll tells
    // whether an accepted hold may lead to a roll.
    if (_isRolling || InvalidHold(holdOnly, canRoll)) return;
    // Clears what an earlier gesture may have left in the flags. OnHoldStarted runs only after
    // they are set.
    _doSummon = false;
    _doRelease = true;
    _summonedByHold = false;
    OnHoldStarted();

    MiniShakeAsync().Forget();
    _holdSfx->Play();
    Tween::KillAll(_gachaponMachine);
    Tween::AnchorMove(_gachaponMachine, {}, _holdVfxDuration);
    // A hold that cannot roll ends at once. Since _doSummon is still false, Release shakes the
    // machine and lets it bounce back.
    if (!canRoll || _isRolling) return Release();

    // Without a required duration the roll is armed from the start: letting go early rolls, and
    // the timer releases by itself at the end.
    if (!_requireHoldDuration) {
        _doSummon = true;
        HoldTimerAsync(holdOnly).Forget();
    }
    // With a required duration only a complete squeeze rolls. Letting go before that finds
    // _doSummon false and just bounces the machine back.
    Tween::Scale(_gachaponMachine, kSqueezedScale, _holdDuration, Ease::OutCubic).OnComplete([this, holdOnly] {
        if (holdOnly || !_requireHoldDuration) return;
        _doSummon = true;
        // Tells the coming Release that this gesture has already rolled.
        _summonedByHold = true;
        DoSummon(_currentRollMultiplier).Forget();
    });
}

// Runs its length even when the press ends first; by then its release finds nothing to do.
Task<> GachaponBaseController::HoldTimerAsync(bool holdOnly) {
    // A new hold takes a new token, which ends the previous timer; otherwise that timer could
    // release the new hold too early.
    co_await DelaySeconds(_holdDuration, _holdTimerToken.ResetToken().Or(Lifetime()));
    OnHoldDurationElapsed();
    if (!holdOnly) Release();
}

void GachaponBaseController::Release() {
    // The player's release and the timer may both arrive. The first one clears the flag and does
    // the work, the second returns here.
    if (!std::exchange(_doRelease, false)) return;
    _holdSfx->Stop();
    StopMiniShake();
    OnReleaseStarted();
    // A hold that rolled when its squeeze was complete has had its one roll.
    if (std::exchange(_summonedByHold, false)) return;
    // Reading the flag also clears it, so the same arming cannot start another roll.
    if (std::exchange(_doSummon, false)) {
        DoSummon(_currentRollMultiplier).Forget();
    } else {
        MachineBodyRelease();
    }
}

void GachaponBaseController::ReleaseAndSummon() {
    _doSummon = true;
    // A hold in progress ends in the summon armed here, as a release of an armed hold would: one gesture, one roll.
    if (!_doRelease) DoSummon(_currentRollMultiplier).Forget();
    Release();
}

Task<> GachaponBaseController::DoSummon(int multiplier) {
    // While this flag is up, Hold returns at its first test.
    ScopeGuard rolling = RaiseFlag(_isRolling);
    // Stays in force to the end of the coroutine, OnAfterSummonAsync included. Its id goes to the
    // steps that need to know the pause.
    const TopMenuPause pause = TopMenuPause::Take();
    try {
        co_await OnBeforeSummonAsync();
        co_await DoApiSummon(multiplier, pause.Id());
    } catch (...) {
        // The error is reported and goes no further, so OnAfterSummonAsync runs after a failed
        // roll as well.
        ReportError("The roll", std::current_exception());
    }
    // Let go by hand ahead of the last step, and not at the end together with the pause.
    rolling.Release();
    co_await OnAfterSummonAsync(pause.Id());
}

// Shakes the balls every 100 ms, harder each time, until its token is cancelled; the loop has no
// other end. A new call cancels the shake before it.
Task<> GachaponBaseController::MiniShakeAsync() {
    const CancelToken token = _miniShakeToken.ResetToken().Or(Lifetime());
    float force = 0;
    for (int step = 0;; ++step) {
        Shake(force);
        // Covers half of the remaining distance each time: for a multiplier of 1 the forces are 0,
        // 0.5, 0.75, 0.875 and so on.
        force = Lerp(force, _miniShakeMultiplier, 0.5f);
        co_await Delay(kMiniShakeMilliseconds, token);
        // Sounds on every second step, which is every 200 ms.
        if (step % 2 == 1) _shakeSfx->Play();
    }
}

void GachaponBaseController::MachineBodyPress() {
    // The body's press only adds its squeeze: a hold's own squeeze, whose end may start the roll, runs on beside it.
    Tween::Scale(_gachaponMachine, kSqueezedScale, _holdDuration, Ease::OutCubic);
}

// Clears the running tweens first, so that two scalings do not compete. The new tween is returned
// for callers that want to act on its end.
Tween GachaponBaseController::Squeeze(float seconds) {
    Tween::KillAll(_gachaponMachine);
    return Tween::Scale(_gachaponMachine, kSqueezedScale, seconds, Ease::OutCubic);
}

void GachaponBaseController::Relax() {
    Tween::KillAll(_gachaponMachine);
    // The overshoot carries the scale a little past 1 before it settles.
    Tween::Scale(_gachaponMachine, 1.f, kBounceSeconds, Curve(Ease::OutBack, kBounceOvershoot));
}

// The answer to a press that does not roll: sounds, one shake at full strength and the bounce
// back.
void GachaponBaseController::MachineBodyRelease() {
    _shakeSfx->Play();
    _releaseWithoutSummonSfx->Play();
    Shake(1);
    Relax();
}

// Jumps to the squeezed scale without a tween; running ones are ended first, or they would go on
// changing it.
void GachaponBaseController::SqueezeMachineBody() {
    Tween::KillAll(_gachaponMachine);
    _gachaponMachine->SetScale(kSqueezedScale);
}

// Leaves the scale of the machine alone, unlike MachineBodyRelease.
void GachaponBaseController::StopAllSummonVfx() {
    StopMiniShake();
    _shakeSfx->Play();
    _releaseWithoutSummonSfx->Play();
}

Ref<GachaponEnvironment> GachaponBaseController::LoadedEnvironment() const {
    // Null also when the layout has no holder.
    return _machineHolder ? _machineHolder->LoadedEnvironment() : nullptr;
}

Task<> GachaponBaseController::LoadGachaponMachine(Ref<InstanceGachapon> gachapon, bool hideOnStart) {
    // Comes before the new token is taken, because it cancels the current one.
    UnloadMachine();
    // A newer load or an unload ends this one: what it was waiting for then places nothing.
    const CancelToken token = _machineLoaderToken.ResetToken().Or(Lifetime());
    const DGachapon* row = gachapon->DGachapon();
    // The name makes both addresses: a machine named abc loads abc_back and abc_front. Neither is
    // waited for.
    _machineBack->SetAddressableImage(row->SAssetName() + "_back").Forget();
    _machineFront->SetAddressableImage(row->SAssetName() + "_front").Forget();
    // The land comes in over its own background and logo, never over the last machine's.
    if (_machineBackground) co_await _machineBackground->SetAddressableImage(row->GetSBackgroundAssetAddress());
    if (_machineLogo) co_await _machineLogo->SetAddressableImage(row->GetSTitleAssetAddress());
    // The image loads above do not take the token, so a cancelled load has to be noticed here,
    // before it touches the holder.
    if (token.IsCancelled() || !_machineHolder) co_return;

    // Started now but awaited only at the end, which lets an environment that is already there be
    // prepared, and its pets hidden, before loading has finished.
    const Task<> loading = _machineHolder->LoadGachaponMachine(gachapon);
    if (const Ref<GachaponEnvironment> environment = LoadedEnvironment()) {
        environment->SetPetPokeable();
        environment->DisablePetViewsClickSound();
        if (hideOnStart) environment->SetPetHidden(kHiddenPetOffset);
        OnEnvironmentLoaded();
    }
    co_await loading;
}

void GachaponBaseController::UnloadMachine() {
    // Stops a load that is still waiting for its images from filling the holder after it was
    // emptied.
    _machineLoaderToken.CancelToken();
    if (_machineHolder) _machineHolder->UnloadMachine();
}

void GachaponBaseController::ShowDropList() {
    // Without a current machine there are no drops to list, and the call does nothing.
    if (!_gachapon) return;
    PageOpening::OpenPage<PageGachaponDropList>(PageGachaponDropListParam::Of(*_gachapon), PageLayer::Overlay);
}

void GachaponBaseController::ShowRates() {
    if (!_gachapon) return;
    PageOpening::OpenSimpleZorvalaPage<PagePetUpgrade>(_gachapon, PageLayer::Overlay);
}

}  // namespace Zorvala
