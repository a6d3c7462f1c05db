#pragma once

#include "Game/Modules/MiniGame/OpponentMiniGame.h"

namespace Zorvala {

class AnimationShaker;
class MiniGameStealListView;
class NumberTickerView;
class ParticleEmitter;

/// The steal: each pull of a slot machine reveals more of the gold that the roll has paid, until the bomb comes up.
class PageMiniGameSteal : public OpponentMiniGame {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitInEnded() override;

    Task<> OnSpinClickedAsync();
    Task<> EndSpin();
    void UpdateTotalValue();
    void UpdateSpinCount();

    /// The handle, flipped while it is pulled, and the streaks of the spinning reel.
    Ref<Node> PullHandle;
    Ref<ParticleEmitter> SpinVfx;

private:
    std::vector<int> ReelValues() const;
    Task<> RunMeterAsync();
    Task<> WinAsync();
    Task<> ExplodeAsync();

    Ref<Text> _baseLabel, _multiplierLabel, _spinCountLabel;
    Ref<NumberTickerView> _totalValueLabel;
    Ref<MiniGameStealListView> _miniGameStealListView;
    Ref<ZorvalaButton> _spinButton;
    Ref<BaseAnimation> _pressEffect;
    Ref<AnimationShaker> _meterArrow;
    Ref<Node> _bombAnimation;
    Ref<ParticleEmitter> _pullVfx, _hitVfx;
    std::vector<Ref<ParticleEmitter>> _goldVfx, _bombVfx;
    Ref<FeedbackPlayer> _sfxPull, _sfxSpinLoop, _sfxWin, _sfxFail, _sfxBombFuse, _sfxBombExplode;
    // Milliseconds.
    int _goldVfxDuration = 0, _bombFuseStartDuration = 0, _bombAnimationDuration = 0, _bombVfxDuration = 0;
    // Seconds.
    float _spinDuration = 0, _spinEndBeforeVfxDuration = 0, _hitVfxDuration = 0, _runningNumberDuration = 0,
          _meterJumpInterval = 0;
    int _fakeValueMultiplier = 1;

    bool _isSpinning = false;
    bool _spinEnded = false;
    /// The sum of the pulls so far.
    int _currentMultiplier = 0;
};

}  // namespace Zorvala
