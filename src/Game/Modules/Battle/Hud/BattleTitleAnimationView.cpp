/*
 * Plays the battle's titles by triggering animators and then waiting a set number of milliseconds,
 * so a caller that awaits the task is held back by the clock and not by the animator's own end.
 * The start titles also bring a backing in and out, while the phase and ball titles share one band
 * and lettering that are restyled before each play. HoldAsync is the common wait and keeps the
 * playing flag up; skill titles wait without it. The ball picture is shared too, so each title
 * that has no use for it switches it off first.
 */
#include "Game/Modules/Battle/Hud/BattleTitleAnimationView.h"

#include "Base/ScopeGuard.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Wait.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/SkillIcon.h"
#include "Game/Data/Skill.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

namespace {

constexpr const char* kPlay = "Play";
constexpr int kBattleStartMilliseconds = 1500;
constexpr int kPhaseMilliseconds = 500;
constexpr int kAttackPhase = 0;
constexpr int kDefendPhase = 1;

}  // namespace

ZORVALA_COMPONENT(BattleTitleAnimationView);

Task<> BattleTitleAnimationView::PlayBattleStartAnimationAsync() {
    return PlayStartTitleAsync(_battleStartAnimator, kBattleStartMilliseconds);
}

Task<> BattleTitleAnimationView::PlayCatchStartAnimationAsync() {
    return PlayStartTitleAsync(_catchStartAnimator, _animationDuration);
}

Task<> BattleTitleAnimationView::PlayAttackAnimationAsync() {
    return PlayPhaseTitleAsync(kAttackPhase);
}

Task<> BattleTitleAnimationView::PlayDefendAnimationAsync() {
    return PlayPhaseTitleAsync(kDefendPhase);
}

// Leaves the ball showing when the wait ends; the next start, phase or result title hides it.
Task<> BattleTitleAnimationView::PlayBallRarityAnimationAsync(Rarity ballRarity, std::string ballSprite) {
    _ball->SetActive(true);
    _ball->SetSprite(ballSprite);
    // Phases 0 and 1 are attack and defence, so a rarity with the value 1 plays phase 2.
    PlayPhaseAnimation(static_cast<int>(ballRarity) + 1);
    return HoldAsync(_animationDuration);
}

Task<> BattleTitleAnimationView::PlayRouletteResultAnimationAsync(Ref<InstanceRouletteItem> playerResult,
                                                                  Ref<InstanceRouletteItem> opponentResult) {
    _ball->SetActive(false);
    // Each side is handled by itself, so one may show a picture while the other plays a skill
    // title.
    ShowResult(_player, playerResult);
    ShowResult(_opponent, opponentResult);
    _rouletteResultAnimator->SetTrigger(kPlay);
    return HoldAsync(_animationDuration);
}

Task<> BattleTitleAnimationView::PlayRouletteResultAnimationAsync(Ref<Sprite> result, Ref<Sprite> opponentResult) {
    _ball->SetActive(false);
    _player.RouletteImage->SetSprite(std::move(result));
    _opponent.RouletteImage->SetSprite(std::move(opponentResult));
    _rouletteResultAnimator->SetTrigger(kPlay);
    return HoldAsync(_animationDuration);
}

void BattleTitleAnimationView::PlayPhaseAnimation(int index) {
    // An index with no phase changes nothing on screen, yet the async callers still wait their
    // full time.
    if (index < 0 || index >= std::ssize(_phases)) return;

    const Phase& phase = _phases[index];
    // Held by reference, so the three values below land on the band's own material and stay until
    // the next phase title.
    Material& material = _phaseBand->Material();
    material.HsvShift = phase.Shift;
    material.HsvSaturation = phase.Saturation;
    material.HsvBright = phase.Brightness;
    _phaseText->SetSprite(phase.Lettering);
    // Must follow SetSprite, as the size is taken from the lettering just set.
    _phaseText->SetNativeSize();
    _phaseAnimator->SetTrigger(kPlay);
}

void BattleTitleAnimationView::DeclareFields(Fields& fields) {
    fields.Required("backing", _backingAnimation);
    fields.Required("ball", _ball);
    fields.Required("phases", _phases);
    fields.Required("phaseText", _phaseText);
    fields.Required("phaseBand", _phaseBand);
    fields.Required("phaseAnimator", _phaseAnimator);
    fields.Required("battleStartAnimator", _battleStartAnimator);
    fields.Required("catchStartAnimator", _catchStartAnimator);
    fields.Required("rouletteResultAnimator", _rouletteResultAnimator);
    fields.Required("player", _player);
    fields.Required("opponent", _opponent);
    fields.Optional("animationDuration", _animationDuration);
}

void BattleTitleAnimationView::Phase::DeclareFields(Fields& fields) {
    fields.Required("sprite", Lettering);
    fields.Optional("shift", Shift);
    fields.Optional("saturation", Saturation);
    fields.Optional("brightness", Brightness);
}

void BattleTitleAnimationView::Side::DeclareFields(Fields& fields) {
    fields.Required("rouletteImage", RouletteImage);
    fields.Required("skillAnimator", SkillAnimator);
    fields.Required("skillLabel", SkillLabel);
    fields.Required("skillIcon", SkillIcon);
}

// The backing's two transitions are started without waiting, so the title lasts exactly the hold:
// with 1500 the backing starts to leave after about 1.5 seconds.
Task<> BattleTitleAnimationView::PlayStartTitleAsync(Ref<Animator> animator, int milliseconds) {
    _ball->SetActive(false);
    _backingAnimation->TransitInAsync().Forget();
    animator->SetTrigger(kPlay);
    co_await HoldAsync(milliseconds);
    _backingAnimation->TransitOutAsync().Forget();
}

Task<> BattleTitleAnimationView::PlayPhaseTitleAsync(int index) {
    _ball->SetActive(false);
    PlayPhaseAnimation(index);
    return HoldAsync(kPhaseMilliseconds);
}

Task<> BattleTitleAnimationView::HoldAsync(int milliseconds) {
    // The guard lives in the coroutine, so the flag stays raised across the wait below and drops
    // when the coroutine ends.
    const ScopeGuard playing = RaiseFlag(_isPlaying);
    co_await Delay(milliseconds, Lifetime());
}

void BattleTitleAnimationView::ShowResult(const Side& side, const Ref<InstanceRouletteItem>& result) {
    // Hides the picture left from an earlier result when this side has none or has a skill.
    side.RouletteImage->SetActive(result && !result->IsSkill());
    if (!result) return;

    if (result->IsSkill()) {
        // Not awaited: the skill title runs beside the result animation, whose own hold sets the
        // pace.
        PlaySkill(side, MakeRef<Skill>(result->SkillId())).Forget();
    } else {
        side.RouletteImage->SetSprite(result->LargeIconAddress());
    }
}

// Not a coroutine: both references are used up before the wait is returned, so ShowResult may pass
// a temporary skill.
Task<> BattleTitleAnimationView::PlaySkill(const Side& side, const Ref<Skill>& skill) {
    side.SkillLabel->SetText(skill->SkillName());
    side.SkillIcon->SetUi(skill);
    side.SkillAnimator->SetTrigger(kPlay);
    // A plain delay in place of HoldAsync, which would raise the playing flag.
    return Delay(_animationDuration, Lifetime());
}

}  // namespace Zorvala
