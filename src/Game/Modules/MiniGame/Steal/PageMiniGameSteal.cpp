/*
 * Runs the steal game as a series of pulls on a reel whose values are known beforehand. Each pull
 * starts the reel, plays the meter, adds the value to the total, and then either celebrates,
 * explodes or finishes. A zero is a bomb and ends the game, and so does the last value.
 * _isSpinning blocks a second pull during the current one, _spinEnded blocks pulls for good. The
 * total on screen is built up from the reel, while the final result is taken from the record.
 */
#include "Game/Modules/MiniGame/Steal/PageMiniGameSteal.h"

#include "Base/Format.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/NumberTickerView.h"
#include "Game/Modules/MiniGame/Steal/MiniGameStealListView.h"
#include "Game/UiAnimation/AnimationShaker.h"

namespace Zorvala {
namespace {

constexpr int kAutoPullDelayMs = 500;

}  // namespace

ZORVALA_COMPONENT(PageMiniGameSteal);

void PageMiniGameSteal::DeclareFields(Fields& fields) {
    OpponentMiniGame::DeclareFields(fields);
    fields.Required("totalValueLabel", _totalValueLabel);
    fields.Required("miniGameStealListView", _miniGameStealListView);
    fields.Required("spinCountLabel", _spinCountLabel);
    fields.Required("spinButton", _spinButton);
    fields.Required("pressEffect", _pressEffect);
    fields.Required("pullHandle", PullHandle);
    fields.Required("meterArrow", _meterArrow);
    fields.Required("meterJumpInterval", _meterJumpInterval);
    fields.Required("spinDuration", _spinDuration);
    fields.Required("spinEndBeforeVfxDuration", _spinEndBeforeVfxDuration);
    fields.Required("runningNumberDuration", _runningNumberDuration);
    fields.Required("pullVfx", _pullVfx);
    fields.Required("spinVfx", SpinVfx);
    fields.Required("hitVfx", _hitVfx);
    fields.Required("hitVfxDuration", _hitVfxDuration);
    fields.Required("goldVfx", _goldVfx);
    fields.Required("goldVfxDuration", _goldVfxDuration);
    fields.Required("bombAnimation", _bombAnimation);
    fields.Required("bombFuseStartDuration", _bombFuseStartDuration);
    fields.Required("bombAnimationDuration", _bombAnimationDuration);
    fields.Required("bombVfx", _bombVfx);
    fields.Required("bombVfxDuration", _bombVfxDuration);
    fields.Required("sfxPull", _sfxPull);
    fields.Required("sfxSpinLoop", _sfxSpinLoop);
    fields.Required("sfxWin", _sfxWin);
    fields.Required("sfxFail", _sfxFail);
    fields.Required("sfxBombFuse", _sfxBombFuse);
    fields.Required("sfxBombExplode", _sfxBombExplode);
    fields.Required("baseLabel", _baseLabel);
    fields.Required("multiplierLabel", _multiplierLabel);
    fields.Required("fakeValueMultiplier", _fakeValueMultiplier);
}

void PageMiniGameSteal::TransitInStarted() {
    OpponentMiniGame::TransitInStarted();
    _baseLabel->SetText(Format("{0:N0} gold", MiniGame()->IMiniGameData()));
    // Comes before UpdateTotalValue, which reads the number of pulls from the list.
    _miniGameStealListView->SetData(ReelValues());
    _spinButton->OnClickAsync(this, &PageMiniGameSteal::OnSpinClickedAsync);
    UpdateTotalValue();
}

void PageMiniGameSteal::TransitInEnded() {
    OpponentMiniGame::TransitInEnded();
    AutoPlayAfter(kAutoPullDelayMs, {this, &PageMiniGameSteal::OnSpinClickedAsync});
}

/// The game's table value is its base gold, shown beside the reel, and no count of stops: the reel holds the server's
/// pulls as they are, and a bomb when there are none.
std::vector<int> PageMiniGameSteal::ReelValues() const {
    std::vector<int> values;
    // Scales the gold for display only: 3 with a multiplier of 100 shows as 300, while a bomb's 0
    // stays 0 and is still recognised.
    for (const int gold : Record().StealGolds) values.push_back(gold * _fakeValueMultiplier);
    // The list draws its random slots from these values, so it can't work with none.
    if (values.empty()) values.push_back(0);
    return values;
}

void PageMiniGameSteal::UpdateSpinCount() {
    const int total = _miniGameStealListView->TotalCount();
    // Pulls left and total, so 3 pulls begin at 3/3. The list counts a pull when it starts, but
    // the label follows only when UpdateTotalValue runs after the meter.
    _spinCountLabel->SetText(Format("{0}/{1}", total - _miniGameStealListView->CurrentCount(), total));
}

void PageMiniGameSteal::UpdateTotalValue() {
    UpdateSpinCount();
    const bool hasGold = _currentMultiplier > 0;
    _multiplierLabel->SetText(hasGold ? Format("x{0}", _currentMultiplier) : "");
    // Without gold the count is set with no running time, as on the first call.
    _totalValueLabel->SetCount(_currentMultiplier, hasGold ? _runningNumberDuration : 0);
}

Task<> PageMiniGameSteal::OnSpinClickedAsync() {
    if (_isSpinning || _spinEnded) co_return;
    ScopeGuard spinning = RaiseFlag(_isSpinning);
    // The outcome is known from here on, but it is kept back until the meter and the waits below
    // are over.
    const int value = _miniGameStealListView->Spin(_spinDuration);
    co_await RunMeterAsync();
    if (value != 0) {
        _hitVfx->Play();
        co_await DelaySeconds(_hitVfxDuration, Lifetime());
    }
    co_await DelaySeconds(_spinEndBeforeVfxDuration, Lifetime());

    // 300 followed by 200 gives 500. A bomb adds 0, so it doesn't lower the total shown.
    _currentMultiplier += value;
    UpdateTotalValue();
    // The guarded part ends before the win effects, because WinAsync may start the next pull
    // itself, and that returns at once while _isSpinning is raised.
    spinning.Release();
    // The last gold value skips WinAsync and goes straight to the end of the game.
    if (value != 0 && !_miniGameStealListView->Completed()) co_return co_await WinAsync();

    // Set before the explosion is awaited; otherwise a click during the bomb's animation could
    // start another pull.
    _spinEnded = true;
    if (value == 0) co_await ExplodeAsync();
    EndSpin().Forget();
}

Task<> PageMiniGameSteal::RunMeterAsync() {
    // Flipped on y to look pulled down; the first pass of the loop sets it upright again.
    PullHandle->SetScale({1, -1, 1});
    _sfxPull->Play();
    _sfxSpinLoop->Play();
    SpinVfx->Play();
    _pullVfx->Play();
    _pressEffect->TransitOutAsync().Forget();

    // Half the interval in milliseconds: 0.5 seconds gives 250.
    const int halfJumpMs = RoundToInt(_meterJumpInterval * 500);
    // Stops two intervals short of the spin's duration. With 3 seconds and an interval of 0.5 it
    // runs 4 passes, for 3, 2.5, 2 and 1.5 left, which take 2 seconds.
    for (float left = _spinDuration; left > 2 * _meterJumpInterval; left -= _meterJumpInterval) {
        co_await Delay(halfJumpMs, Lifetime());
        _meterArrow->Shake();
        co_await Delay(halfJumpMs, Lifetime());
        PullHandle->SetScale(1.f);
    }
    SpinVfx->Stop();
    _sfxSpinLoop->Stop();
}

Task<> PageMiniGameSteal::WinAsync() {
    _sfxWin->Play();
    for (const Ref<ParticleEmitter>& effect : _goldVfx) effect->Play();
    co_await Delay(_goldVfxDuration, Lifetime());
    // Not awaited, so this pull's task can end instead of staying open under all the later ones.
    if (IsAutoPlay()) OnSpinClickedAsync().Forget();
}

Task<> PageMiniGameSteal::ExplodeAsync() {
    _sfxFail->Play();
    _bombAnimation->SetActive(true);
    co_await Delay(_bombFuseStartDuration, Lifetime());
    _sfxBombFuse->Play();
    // Waits for the rest of the animation only: with 2000 ms in all and the fuse at 500, this is
    // 1500.
    co_await Delay(_bombAnimationDuration - _bombFuseStartDuration, Lifetime());

    _bombAnimation->SetActive(false);
    _sfxBombExplode->Play();
    for (const Ref<ParticleEmitter>& effect : _bombVfx) effect->Play();
    co_await Delay(_bombVfxDuration, Lifetime());
}

// Hides the button at once, as this is no coroutine and its body runs during the call. The amounts
// come from the record, and neither the scaled reel values nor _currentMultiplier enter the
// result.
Task<> PageMiniGameSteal::EndSpin() {
    _spinButton->SetActive(false);
    _spinEnded = true;
    return FinishAsync(Record().TotalGold, {.Roll = Record().Multiplier, .Star = Record().StarBonusMultiplier});
}

}  // namespace Zorvala
