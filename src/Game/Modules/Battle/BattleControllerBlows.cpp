/*
 * Shows the blows, evasions and skill effects of a recorded fight and applies each to the pet on
 * the stage. The amounts come from the step; nothing is decided here. RecordNormalAttack picks an
 * evasion or one side's attack, waits for it and then calls DoNextRecordStep. Both attacks meet in
 * LandBlowAsync, which changes the pet's hit points but leaves the bars to its caller.
 * RecordDoSimpleAction plays the other effects and does not itself move on to the next step.
 */
#include "Base/Format.h"
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Feedback/FloatingTextStep.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Tween/Tween.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Scene/BattleCamera.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"

namespace Zorvala {

// How attacks, evasions and the effects of skills are shown.

namespace {

constexpr int kBeatMilliseconds = 500;
constexpr int kEffectMilliseconds = 1000;

constexpr int kProjectileIntervalMilliseconds = 100;
constexpr int kProjectileFlightMilliseconds = 400;
// The force bends a projectile back to the line of fire as it arrives.
constexpr float kProjectileSwerve = 15;
constexpr float kProjectileReturnForce = -45;

/// The size at which a floating text shows its lettering as drawn.
constexpr float kNaturalTextSize = 6;

// Offsets from the pet's resting place: it moves 5 along Z while it hops 2 up and down again.
constexpr float kOpponentLunge = 5;
constexpr float kOpponentLeap = 2;

}  // namespace

// IsPlayer names the attacker here, while the methods below take the side that is struck, hence
// the negation. A DamageValue of 0 or less counts as a miss, so with IsPlayer true and a value of
// 0 the opponent evades.
Task<> BattleController::RecordNormalAttack(Step step) {
    if (step->DamageValue <= 0) {
        co_await RecordDoEvadeAnimationAsync(step, !step->IsPlayer);
    } else if (step->IsPlayer) {
        co_await RecordDoPlayerAttackAnimationAsync(step);
    } else {
        co_await RecordDoOpponentAttackAnimationAsync(step);
    }
    DoNextRecordStep();
}

Task<> BattleController::RecordDoPlayerAttackAnimationAsync(Step step) {
    Log("RecordDoPlayerAttackAnimationAsync");
    _playerPetView->DoAttack();
    _pageBattle->PlayerPetViewUi()->BattlePetView()->DoAttack();
    _attackSfx->Play();

    co_await FireProjectilesAsync();
    co_await LandBlowAsync(step, false);
    // Refreshed only now, so a blow and the heal that came with it reach the bar as one change.
    _pageBattle->SetOpponentPetUi(_opponentPet);
    co_await Pause(kBeatMilliseconds);
    _pageBattle->HideAttackUi();
}

// Starts the projectiles one after the other and returns when the last has had time to arrive.
// With three of them the blow lands after 3 × 100 + 400 = 700 ms; with none it still waits 400 ms.
Task<> BattleController::FireProjectilesAsync() {
    for (const Ref<ParticleEmitter>& projectile : _attackProjectileVFX) {
        _battleCamera->ShakeLite();
        CosmeticRandom& random = World::Get<CosmeticRandom>();
        const float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
        // One factor between -1 and 1 scales both speed and force, so a wide swerve is pulled back
        // harder. A factor of 0.5 gives a sideways velocity of 7.5 and a force of -22.5.
        const float swerve = side * random.Range(0.f, 1.f);
        projectile->Settings.Velocity.X = kProjectileSwerve * swerve;
        projectile->Settings.Force.X = kProjectileReturnForce * swerve;
        projectile->Play();
        co_await Pause(kProjectileIntervalMilliseconds);
    }
    co_await Pause(kProjectileFlightMilliseconds);
}

Task<> BattleController::RecordDoOpponentAttackAnimationAsync(Step step) {
    Log("RecordDoOpponentAttackAnimationAsync");
    _opponentPetView->DoAttack();
    _getHitSfx->Play();
    const Ref<Node> pet = _opponentPetView->GetNode();
    // Taken before any move and used for every target below, so that the pet ends exactly where it
    // stood.
    const Vec3 home = pet->LocalPosition();
    // Not awaited: the 0.3 seconds forward run alongside the rise and fall of 0.15 seconds each,
    // so the pet comes down just as the lunge ends.
    Tween::LocalMoveZ(pet, home.Z + kOpponentLunge, 0.3f, Ease::InOutQuad);
    co_await Tween::LocalMoveY(pet, home.Y + kOpponentLeap, 0.15f, Ease::OutQuad);
    co_await Tween::LocalMoveY(pet, home.Y, 0.15f, Ease::InQuad);
    // The tweens are not given the playback's token, so a battle left during the leap is noticed
    // only here, before the blow changes anything.
    _playback.Token().ThrowIfCancelled();

    co_await LandBlowAsync(step, true);
    _pageBattle->SetPlayerPetUi(_playerPet);
    // The way back takes 0.2 seconds and is not awaited. The 500 ms pause below covers it, so the
    // pet is home before a following attack reads its position.
    Tween::LocalMoveZ(pet, home.Z, 0.2f, Ease::InOutQuad);
    Tween::LocalMoveY(pet, home.Y + kOpponentLeap, 0.1f, Ease::OutQuad)
        .Then(Tween::LocalMoveY(pet, home.Y, 0.1f, Ease::InQuad));
    co_await Pause(kBeatMilliseconds);
    _pageBattle->HideDefendUi();
}

// Here isPlayer is the side that evades. A heal can come with a miss as well, and the bar is
// refreshed only in that case, since nothing else has changed.
Task<> BattleController::RecordDoEvadeAnimationAsync(Step step, bool isPlayer) {
    Log(isPlayer ? "RecordDoPlayerEvadeAnimationAsync" : "RecordDoOpponentEvadeAnimationAsync");
    PlayFloatingText(isPlayer, "EVADE!", _evadeText);

    if (co_await HealAfterBlowAsync(step, isPlayer)) _pageBattle->SetPetUi(PetOf(isPlayer), isPlayer);
    co_await _battleCamera->SlideToBattleMode(1);
    co_await Pause(kBeatMilliseconds);
}

// Not a coroutine itself: burst, shake, number and damage happen during the call, and the returned
// task covers only the heal that may follow. The player's pet is also drawn on the page, so that
// picture has to flinch too.
Task<bool> BattleController::LandBlowAsync(Step step, bool isPlayer) {
    const Ref<ParticleEmitter>& burst = isPlayer ? _getHitVFX : _attackVFX;
    burst->GetNode()->SetWorldPosition(ViewOf(isPlayer)->Center()->WorldPosition());
    burst->Play();
    _battleCamera->Shake();
    ViewOf(isPlayer)->DoGetHit();
    if (isPlayer) _pageBattle->PlayerPetViewUi()->BattlePetView()->DoGetHit();
    PlayFloatingText(isPlayer, std::to_string(step->DamageValue), isPlayer ? _damageText : _opponentDamageText);
    PetOf(isPlayer)->ApplyDamage(step->DamageValue);
    return HealAfterBlowAsync(step, isPlayer);
}

// The heal goes to the side that was struck or evaded, not to the attacker. Without one it gives
// false at once, with no pause.
Task<bool> BattleController::HealAfterBlowAsync(Step step, bool isPlayer) {
    if (step->HealValue <= 0) co_return false;
    co_await Pause(kBeatMilliseconds);
    PlayFloatingText(isPlayer, std::to_string(step->HealValue), _healText);
    PetOf(isPlayer)->ApplyHeal(step->HealValue);
    co_return true;
}

Task<> BattleController::RecordDoSimpleAction(Step step) {
    // Without a player's pet, as in a catch-only battle, every target counts as the opponent,
    // which keeps PetOf from giving null.
    const bool isPlayer = _playerPet && _playerPet->PetIndex() == step->TargetPetIndex;
    BattlePet& pet = *PetOf(isPlayer);
    const auto announce = [&](const std::string& text) { PlayFloatingText(isPlayer, text, _defaultText); };

    switch (step->ActionType) {
        case ActionType::DoDamage:
            Damage(isPlayer, step->DamageValue);
            break;
        case ActionType::DoHeal:
            Heal(isPlayer, step->HealValue);
            break;
        case ActionType::DoApplyStatusEffect:
            announce(Format("{0} Added", step->StatusEffectType));
            pet.ApplyStatusEffect(step->StatusEffectType, step->Turn);
            break;
        case ActionType::DoRemoveStatusEffect:
            announce(Format("{0} Removed", step->StatusEffectType));
            pet.RemoveStatusEffect(step->StatusEffectType);
            break;
        case ActionType::DoCure:
            announce("Cure");
            pet.RemoveAllStatusEffects();
            break;
        case ActionType::DoDispelBuff:
            announce("Buff Dispel");
            pet.DispelAllBuffs();
            break;
        case ActionType::DoDispelDeBuff:
            announce("DeBuff Dispel");
            pet.DispelAllDeBuffs();
            break;
        case ActionType::DoApplyStatBuff:
            announce(Format("+{0} {1} Buff", step->BuffCount, step->StatType));
            pet.AddStatsBuff(step->StatType, step->BuffCount);
            break;
        case ActionType::DoApplyStatDeBuff:
            announce(Format("+{0} {1} DeBuff", step->BuffCount, step->StatType));
            // A debuff is a stat buff taken away: a BuffCount of 2 is announced as +2 and then
            // removed as 2.
            pet.RemoveStatsBuff(step->StatType, step->BuffCount);
            break;
        default:
            // An unknown type stops the playback with an error instead of being passed over, which
            // would leave the pets out of step with the record.
            throw std::out_of_range(Format("A battle step of type {0} cannot be played", step->ActionType));
    }
    return Pause(kEffectMilliseconds);
}

// Unlike LandBlowAsync, this refreshes the bar itself, as no heal belongs to the same step.
void BattleController::Damage(bool isPlayer, int value) {
    PlayFloatingText(isPlayer, std::to_string(value), isPlayer ? _damageText : _opponentDamageText);
    PetOf(isPlayer)->ApplyDamage(value);
    _pageBattle->SetPetUi(PetOf(isPlayer), isPlayer);
}

void BattleController::Heal(bool isPlayer, int value) {
    PlayFloatingText(isPlayer, std::to_string(value), _healText);
    PetOf(isPlayer)->ApplyHeal(value);
    _pageBattle->SetPetUi(PetOf(isPlayer), isPlayer);
}

// Each side has one text step that is used for every style. All four values are therefore set each
// time, or an outline from the previous text would stay.
void BattleController::PlayFloatingText(bool isPlayer, const std::string& text, const FloatingTextStyle& style) {
    const Ref<FeedbackPlayer>& player = ViewOf(isPlayer)->FeedbackPlayer();
    const auto floating = player->GetStep<FloatingTextStep>();
    floating->Value = text;
    floating->Gradient = style.Gradient;
    floating->Outline = style.Outline;
    // Size 5 gives a scale of about 0.83 and size 3 gives 0.5.
    floating->Scale = style.Size / kNaturalTextSize;
    player->Play();
}

}  // namespace Zorvala
