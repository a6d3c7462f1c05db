/*
 * Runs the attack round from loading the machine to paying out. Once the page is in, the start
 * button leads through a countdown to a timed spell of tapping, in which each tap fires a volley
 * and raises _currentMultiplier. A full bar or the timer's end calls EndGame, which fetches the
 * result, plays the shield or heart scene and hands the gold and its multipliers to FinishAsync.
 * _isGameRunning joins these steps: it lets taps count and lets just one caller end the round.
 */
#include "Game/Modules/MiniGame/Attack/PageMiniGameAttack.h"

#include "Base/Format.h"
#include "Base/Random.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/Gachapon/GachaponEnvironmentLoader.h"
#include "Game/Modules/MiniGame/Attack/MiniGameAttackTimer.h"
#include "Game/Modules/MiniGame/Attack/MiniGameAttackVfx.h"
#include "Game/Modules/Tutorial/InitialTutorialPlayer.h"
#include "Game/Server/APIManager.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {
namespace {

constexpr std::string_view kPlay = "Play";
// Without a shield, 1 to 4 hearts show; with one, the whole list does.
constexpr int kMostHeartsUnshielded = 4;
constexpr int kSecondMs = 1000;
/// In each physics step a draw from [0, kAutoTapDraws) taps at kAutoTapFrom or above: 19 times in 1000.
constexpr int kAutoTapDraws = 1000;
constexpr int kAutoTapFrom = 981;

}  // namespace

ZORVALA_COMPONENT(PageMiniGameAttack);

void PageMiniGameAttack::DeclareFields(Fields& fields) {
    OpponentMiniGame::DeclareFields(fields);
    fields.Required("progressLabel", _progressLabel);
    fields.Required("progressLabelShaker", _progressLabelShaker);
    fields.Required("attackVfx", _attackVfx);
    fields.Required("hearts", _hearts);
    fields.Required("shield", _shield);
    fields.Required("pointer", _pointer);
    fields.Required("percentagePerTap", _percentagePerTap);
    fields.Required("duration", _duration);
    fields.Required("countdown", _countdown);
    fields.Required("tapButton", _tapButton);
    fields.Required("tapVfx", _tapVfx);
    fields.Required("startButton", _startButton);
    fields.Required("pressEffect", _pressEffect);
    fields.Required("countdownTimerView", _countdownTimerView);
    fields.Required("timerFill", _timerFill);
    fields.Required("timerLabel", _timerLabel);
    fields.Required("backingAnimation", _backingAnimation);
    fields.Required("attackStartAnimator", _attackStartAnimator);
    fields.Required("sfxCountdown", _sfxCountdown);
    fields.Required("sfxLaunch", _sfxLaunch);
    fields.Required("shieldAnimator", _shieldAnimator);
    fields.Required("shieldFireDelay", _shieldFireDelay);
    fields.Required("shieldDuration", _shieldDuration);
    fields.Required("heartAnimator", _heartAnimator);
    fields.Required("heartFireDelay", _heartFireDelay);
    fields.Required("heartBreakDelay", _heartBreakDelay);
    fields.Required("heartDuration", _heartDuration);
    fields.Required("machineHolder", _machineHolder);
    fields.Required("machineBackground", _machineBackground);
    fields.Required("machineBack", _machineBack);
    fields.Required("machineFront", _machineFront);
    fields.Required("machineBackgroundAnimation", _machineBackgroundAnimation);
}

void PageMiniGameAttack::OnCreate() {
    _progressLabel->SetText("");
    _countdownTimerView->TickCallbackEvt.Add(this, [this](Ref<SimpleTimerView>, int tick) { ShowTime(tick); });
    // Fills the ring completely when the timer runs out, whatever the last tick left it at.
    _countdownTimerView->EndCallbackEvt.Add(this, [this](Ref<SimpleTimerView>) { _timerFill->SetTimer(1); });
    _countdownTimerView->SetTimerLabel(_duration);
    _timerLabel->SetText(Format("{0:N0}", _duration));
    _pointer->SetActive(false);
    _startButton->SetActive(false);
    _startButton->OnClickAsync(this, &PageMiniGameAttack::StartGameAsync);
    // Stays locked through the intro and countdown; StartGameAsync opens it.
    _tapButton->Button()->SetInteractable(false);
    _tapButton->OnClick(this, &PageMiniGameAttack::TapClicked);
}

void PageMiniGameAttack::TransitInStarted() {
    OpponentMiniGame::TransitInStarted();
    ShowHearts();
}

void PageMiniGameAttack::ShowHearts() {
    const bool shielded = Record().HasShield;
    const auto shown = shielded ? std::ssize(_hearts) : World::Get<Random>().Range(1, kMostHeartsUnshielded + 1);
    // Shows the first hearts of the list and hides the rest, so the visible ones have no gaps.
    // BreakHeartAsync relies on this when it looks for the last one.
    for (int i = 0; i < std::ssize(_hearts); ++i) _hearts[i]->SetActive(i < shown);
    _shield->SetActive(shielded);
}

Task<> PageMiniGameAttack::TransitInAsync() {
    co_await OpponentMiniGame::TransitInAsync();
    // Not awaited: the transition can complete while a tutorial dialogue still waits for the
    // player.
    OfferStartAsync().Forget();
}

Task<> PageMiniGameAttack::LoadStageAsync() {
    return LoadGachaponMachine(GachaponInventory::Instance().CurrentActive());
}

Task<> PageMiniGameAttack::LoadGachaponMachine(Ref<InstanceGachapon> machine) {
    const DGachapon* row = machine->DGachapon();
    // Each image and then the machine is awaited, so the background animation at the end starts
    // only when all of them have been loaded.
    co_await _machineBackground->SetAddressableImage(row->GetSBackgroundAssetAddress());
    co_await _machineBack->SetAddressableImage(row->SAssetName() + "_back");
    co_await _machineFront->SetAddressableImage(row->SAssetName() + "_front");
    co_await _machineHolder->LoadGachaponMachine(machine);

    // These stand for the opponent's pets, so they look alive whatever the player owns.
    if (const Ref<GachaponEnvironment> environment = LoadedEnvironment()) {
        for (const Ref<PetViewUi>& pet : environment->PetViews()) pet->SetDesaturated(false);
        environment->PlayIdle();
    }
    co_await _machineBackgroundAnimation->TransitInAsync();
}

void PageMiniGameAttack::UnloadMachine() {
    _machineHolder->UnloadMachine();
}

Ref<GachaponEnvironment> PageMiniGameAttack::LoadedEnvironment() const {
    return _machineHolder->LoadedEnvironment();
}

bool PageMiniGameAttack::IsTutorial() const {
    // Both are needed: a made-up game outside the tutorial gets no dialogue or pointer.
    return MiniGame()->FakeMiniGame() && InitialTutorialPlayer::Instance();
}

Task<> PageMiniGameAttack::OfferStartAsync() {
    if (IsTutorial()) {
        co_await TutorialManager::ShowFullScreenDialogueAsync(
            "The <color=#fa620f>Attack</color> capsule allows us to cleanse corrupted energy.",
            "5_The Attack capsule allows us to cleanse corrupted energy");
        _pointer->SetActive(true);
    }
    _startButton->SetActive(true);
}

Task<> PageMiniGameAttack::StartGameAsync() {
    _pointer->SetActive(false);
    _startButton->SetActive(false);
    _progressLabel->SetText("0%");
    // Progress starts from zero here, before any tap can count.
    _currentMultiplier = 0;

    // The backing comes in while the start animation plays. The fixed second then passes before
    // the countdown sound, and the countdown's own seconds begin only after the backing has gone
    // out again.
    _backingAnimation->TransitInAsync().Forget();
    _attackStartAnimator->SetTrigger(kPlay);
    co_await Delay(kSecondMs, Lifetime());
    _sfxCountdown->Play();
    co_await _backingAnimation->TransitOutAsync();
    co_await Delay(_countdown * kSecondMs, Lifetime());

    _pointer->SetActive(IsTutorial());
    _tapButton->Button()->SetInteractable(true);
    // Set before the timer starts, because EndGame does nothing while this is false.
    _isGameRunning = true;
    _countdownTimerView->StartTimer(_duration, {}, {this, &PageMiniGameAttack::EndGame});
}

void PageMiniGameAttack::ShowTime(int tick) {
    // The ring heads for the next tick while the label shows the time left. With a duration of 10,
    // tick 3 runs the ring to 0.4 and shows 7.
    _timerFill->RunTo(static_cast<float>(tick + 1) / _duration, 1);
    _timerLabel->SetText(Format("{0:N0}", _duration - tick));
}

void PageMiniGameAttack::FixedUpdate() {
    // Drawn only while a round runs in auto play. It goes through TapClicked, so an automatic tap
    // has the same effects and progress as a real one.
    if (_isGameRunning && IsAutoPlay() && World::Get<Random>().Range(0, kAutoTapDraws) >= kAutoTapFrom) TapClicked();
}

void PageMiniGameAttack::TapClicked() {
    // Taps before the start or after the end neither fire nor count.
    if (!_isGameRunning) return;
    _pressEffect->TransitOutAsync().Forget();
    _sfxLaunch->Play();
    _attackVfx->DoAttackVfx();
    _progressLabelShaker->Play();
    _tapVfx->Play();

    // Capped at 1, so a last step from 0.95 by 0.1 still gives exactly a full bar.
    _currentMultiplier = std::min(_currentMultiplier + _percentagePerTap, 1.f);
    // Rounded to two decimals: 0.12346 becomes 1235, then 12.35. The end check below uses this
    // rounded value, so a sum of float steps that stops at 0.99999 still counts as 100.
    const float percent = RoundToInt(_currentMultiplier * 10000) / 100.f;
    _progressLabel->SetText(Format("{0}%", percent));
    if (percent >= 100) EndGame().Forget();
}

Task<> PageMiniGameAttack::EndGame() {
    // The full bar and the timer can both call this. The exchange lowers the flag in the same step
    // as it reads it, so the second caller leaves and the result is sent once.
    if (!std::exchange(_isGameRunning, false)) co_return;
    _pointer->SetActive(false);
    _tapButton->Button()->SetInteractable(false);
    _countdownTimerView->StopTimer();

    const std::optional<SAttackResponse> result = co_await SendResultAsync();
    // Without a result there is no heart or shield scene and no payout, just the error dialogue
    // and the closing of the page.
    if (!result) co_return co_await ReportFailureAsync();

    co_await (Record().HasShield ? HitShieldAsync() : BreakHeartAsync());
    // Only the tap multiplier is scaled by progress: a multiplier of 2 with the bar at 0.75 gives
    // 1.5. The total gold is taken from the result as it is, not computed here.
    co_await FinishAsync(result->TotalGold, {.Roll = result->Multiplier,
                                             .Star = result->StarBonusMultiplier,
                                             .Victory = result->ShieldMultiplier,
                                             .Tap = result->TapMultiplier * _currentMultiplier});
}

Task<std::optional<SAttackResponse>> PageMiniGameAttack::SendResultAsync() {
    // A made-up game is answered from its stored response, without a server call or an input
    // block.
    if (MiniGame()->FakeMiniGame()) co_return MiniGame()->FakeAttackMiniGameResponse();

    // Held until this method returns, so input is blocked for the whole call and released on
    // success and failure alike.
    const ScopeGuard blocker = BlockInput();
    // The server gets whole percents: 0.876 is sent as 88, though the label shows 87.6%.
    const SAttackResult result{{Record().Uid}, RoundToInt(_currentMultiplier * 100)};
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [result](APIManager& api) { return api.SendAttackResultAsync(result); }, "EndGame");
    // A failed call becomes an empty result, which EndGame turns into the error dialogue.
    co_return answer.IsOk() ? answer.Value : std::nullopt;
}

Task<> PageMiniGameAttack::ReportFailureAsync() {
    // If the page went away during the server call, this stops here, before a dialogue is opened
    // for it.
    Lifetime().ThrowIfCancelled();
    co_await PageManager::WaitUntilPageIsRemoved(
        MainAppDialogues::ShowGenericDialogue("ERROR", "Unable to send result to server.", "Close"));
    ClosePage();
}

Task<> PageMiniGameAttack::BreakHeartAsync() {
    _heartAnimator->SetTrigger(kPlay);
    co_await Delay(_heartFireDelay, Lifetime());
    _attackVfx->DoBreakAttack();
    _sfxLaunch->Play();
    co_await Delay(_heartBreakDelay, Lifetime());
    // Searches from the back, so the last visible heart breaks: with hearts 0 to 2 showing, heart
    // 2 goes. If none is active, nothing is hidden.
    const auto last =
        std::find_if(_hearts.rbegin(), _hearts.rend(), [](const Ref<Node>& heart) { return heart->IsActive(); });
    if (last != _hearts.rend()) (*last)->SetActive(false);
    co_await Delay(_heartDuration, Lifetime());
}

Task<> PageMiniGameAttack::HitShieldAsync() {
    // Same course as BreakHeartAsync, but no heart is taken: the volley is fired after its delay,
    // then the scene gets its remaining time before the payout.
    _shieldAnimator->SetTrigger(kPlay);
    co_await Delay(_shieldFireDelay, Lifetime());
    _attackVfx->DoBreakAttack();
    _sfxLaunch->Play();
    co_await Delay(_shieldDuration, Lifetime());
}

}  // namespace Zorvala
