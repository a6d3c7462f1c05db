/*
 * Declares the attack page, which ties the tap round to the opponent's machine, hearts and shield.
 * The page holds the progress and the running flag, while MiniGameAttackVfx fires the volleys and
 * reaches back through LoadedEnvironment to shake the machine.
 */
#pragma once

#include "Game/Modules/MiniGame/OpponentMiniGame.h"

namespace Zorvala {

class Animator;
class GachaponEnvironment;
class GachaponEnvironmentLoader;
class InstanceGachapon;
class MiniGameAttackTimer;
class MiniGameAttackVfx;
class ParticleEmitter;
class SimpleTimerView;
class VantorImage;

/// The attack: the player taps as fast as possible to fire at another player's machine.
class PageMiniGameAttack : public OpponentMiniGame {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;

    // Resets the progress, plays the countdown, then opens tapping and starts the timer.
    Task<> StartGameAsync();
    void TapClicked();
    // Ends the running round; does nothing when none is running.
    Task<> EndGame();
    // Starts the scene without waiting for it, and without ending the round or paying out.
    void PlayHeartAnimation() { BreakHeartAsync().Forget(); }
    void PlayShieldAnimation() { HitShieldAsync().Forget(); }

    Task<> LoadGachaponMachine(Ref<InstanceGachapon> machine);
    void UnloadMachine();
    Ref<GachaponEnvironment> LoadedEnvironment() const;

private:
    void OnCreate() override;
    /// The player's own machine, standing for the opponent's.
    Task<> LoadStageAsync() override;
    void FixedUpdate() override;
    void ShowHearts();
    bool IsTutorial() const;
    Task<> OfferStartAsync();
    void ShowTime(int tick);
    // Empty when the server call fails.
    Task<std::optional<SAttackResponse>> SendResultAsync();
    Task<> ReportFailureAsync();
    Task<> BreakHeartAsync();
    Task<> HitShieldAsync();

    Ref<Text> _progressLabel, _timerLabel;
    Ref<MiniGameAttackVfx> _attackVfx;
    // Shown from the front, broken from the back.
    std::vector<Ref<Node>> _hearts;
    Ref<Node> _shield, _pointer;
    Ref<ZorvalaButton> _tapButton, _startButton;
    Ref<ParticleEmitter> _tapVfx;
    Ref<BaseAnimation> _pressEffect, _backingAnimation, _machineBackgroundAnimation;
    Ref<SimpleTimerView> _countdownTimerView;
    Ref<MiniGameAttackTimer> _timerFill;
    Ref<Animator> _attackStartAnimator, _shieldAnimator, _heartAnimator;
    Ref<GachaponEnvironmentLoader> _machineHolder;
    Ref<VantorImage> _machineBackground, _machineBack, _machineFront;
    Ref<FeedbackPlayer> _sfxCountdown, _sfxLaunch, _progressLabelShaker;
    // A share of the whole bar: at 0.05, 20 taps fill it.
    float _percentagePerTap = 0;
    // Seconds.
    int _duration = 0, _countdown = 0;
    // Milliseconds.
    int _shieldFireDelay = 0, _shieldDuration = 0, _heartFireDelay = 0, _heartBreakDelay = 0, _heartDuration = 0;

    /// The tap progress, from 0 to 1.
    float _currentMultiplier = 0;
    // True from the end of the countdown until EndGame first runs.
    bool _isGameRunning = false;
};

}  // namespace Zorvala
