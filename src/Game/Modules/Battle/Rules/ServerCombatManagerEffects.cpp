/*
 * Carries out skills and status effects on the pets and records the visible changes as steps.
 * TriggerPassiveSkill picks the passives that may fire and passes them to TriggerSkillEffect,
 * which rolls for each effect and lets ApplyEffect send it to a helper. Recovery, poison and burn
 * damage and the move check are separate calls that the fight makes in that order in each phase.
 * The move check leaves its result in the pet, where TriggerPassiveSkill reads it.
 */
#include "Base/Math.h"
#include "Game/Modules/Battle/Rules/BattleCombat.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"

namespace Zorvala {

namespace {

// An eighth of maximum health per effect: 10 for a pet with 80.
constexpr float kTickShareOfHealth = 0.125f;
constexpr int kPercent = 100;
constexpr double kParalysisChance = 25;
constexpr double kThawChance = 20;
constexpr int kLongestSleep = 3;

// The Value1 of a SkillRoulette effect is cast to this type, so the numbers must stay in step with
// the skill data.
enum class SkillWheels { Attack = 1, Defend = 2, Both = 3 };

Ref<BattleAction> StepOn(const BattlePet& target, ActionType type) {
    const auto step = MakeRef<BattleAction>(type);
    step->TargetPetIndex = target.PetIndex();
    return step;
}

// Only freezing and sleep can end here; other statuses stay. For a pet asleep since turn 2, a roll
// in turn 3 never wakes it, in turn 4 it has one chance in three, in turn 5 one in two, and in
// turn 6 it wakes for certain. The kLongestSleep test comes first, which keeps the divisor at 2 or
// more.
bool Recovers(const StatusEffect& effect, int turn) {
    if (effect.StatusEffectType == StatusEffectType::Frozen) return BattleCombat::RollChance(kThawChance);
    if (effect.StatusEffectType != StatusEffectType::Sleep) return false;

    const int turnsAsleep = turn - effect.StartTurn;
    if (turnsAsleep == 1) return false;
    return turnsAsleep > kLongestSleep ||
           BattleCombat::RollChance(100.0 / (ServerCombatManager::SleepWakeUpTurn - turnsAsleep));
}

// The amount comes from the caster's maximum health, not the target's, and is rounded up: 15
// percent of 130 is 19.5, which heals 20. The 64-bit product cannot overflow before the division.
void Heal(BattleRecord& record, BattlePet& target, int percent, const BattlePet& caster) {
    const auto step = StepOn(target, ActionType::DoHeal);
    step->HealValue = static_cast<int>(DivideRoundingUp(int64_t{percent} * caster.MaxHealth(), kPercent));
    record.AddStep(step);
    target.ApplyHeal(step->HealValue);
}

void Afflict(BattleRecord& record, BattlePet& target, StatusEffectType status, int turn) {
    const auto step = StepOn(target, ActionType::DoApplyStatusEffect);
    step->StatusEffectType = status;
    step->Turn = turn;
    record.AddStep(step);
    target.ApplyStatusEffect(status, turn);
}

// The step keeps the count as given and shows the direction by its type, while the pet gets a
// signed count: a debuff with Value2 of 2 is recorded as 2 and applied as -2.
void ShiftStat(BattleRecord& record, BattlePet& target, const SkillEffect& effect) {
    const bool raises = effect.SkillEffectType() == SkillEffectType::ApplyBuff;
    const auto step = StepOn(target, raises ? ActionType::DoApplyStatBuff : ActionType::DoApplyStatDeBuff);
    step->StatType = static_cast<StatType>(effect.Value1());
    step->BuffCount = effect.Value2();
    record.AddStep(step);
    target.AddStatsBuff(step->StatType, raises ? step->BuffCount : -step->BuffCount);
}

// Adds no step of its own. AddPhaseAction reads the flags when it next builds the wheel and then
// clears them.
void LimitToSkills(BattlePet& target, SkillWheels wheels) {
    if (wheels == SkillWheels::Attack || wheels == SkillWheels::Both) target.SetIsAttackSkillRoulette(true);
    if (wheels == SkillWheels::Defend || wheels == SkillWheels::Both) target.SetIsDefendSkillRoulette(true);
}

void ApplyEffect(BattleRecord& record, const SkillEffect& effect, const BattlePet& caster, BattlePet& target,
                 int turn) {
    switch (effect.SkillEffectType()) {
        // The last three have already counted in the blow.
        case SkillEffectType::None:
        case SkillEffectType::Damage:
        case SkillEffectType::Shield:
        case SkillEffectType::Evade:
            return;
        case SkillEffectType::Heal:
            return Heal(record, target, effect.Value1(), caster);
        case SkillEffectType::ApplyStatusEffect:
            return Afflict(record, target, static_cast<StatusEffectType>(effect.Value1()), turn);
        case SkillEffectType::Cure:
            record.AddStep(StepOn(target, ActionType::DoCure));
            return target.RemoveAllStatusEffects();
        case SkillEffectType::DispelBuff:
            record.AddStep(StepOn(target, ActionType::DoDispelBuff));
            return target.DispelAllBuffs();
        case SkillEffectType::DispelDeBuff:
            record.AddStep(StepOn(target, ActionType::DoDispelDeBuff));
            return target.DispelAllDeBuffs();
        case SkillEffectType::SkillRoulette:
            return LimitToSkills(target, static_cast<SkillWheels>(effect.Value1()));
        case SkillEffectType::ApplyBuff:
        case SkillEffectType::ApplyDeBuff:
            return ShiftStat(record, target, effect);
    }
    // Reached only by a value that has no case above, so a new effect type needs its own case.
    throw std::out_of_range("Unknown skill effect " + EnumName(effect.SkillEffectType()));
}

}  // namespace

void ServerCombatManager::TriggerPassiveSkill(BattleRecord& record, BattlePet& attacker, BattlePet& defender, int turn,
                                              SkillActivationType when) {
    // The attacker's passives all run before the defender's. Each pet takes its turn as caster,
    // but CanActivate still receives the real attacker and defender.
    for (const auto& [caster, opponent] : {std::pair(&attacker, &defender), std::pair(&defender, &attacker)}) {
        // This reads the result of the last move check and makes no new roll.
        if (!caster->CanMove()) continue;
        for (const auto& skill : caster->PassiveSkills()) {
            if (!skill->CanActivate(when, turn, *caster, attacker, defender)) continue;

            const auto step = MakeRef<BattleAction>(ActionType::DoSkill);
            step->IsPlayer = record.IsPlayer(*caster);
            step->SkillId = skill->Skill()->SkillId();
            // The step is recorded before the effects are rolled, so it appears even when none of
            // them takes hold.
            record.AddStep(step);
            skill->IncrementActivationCount();
            TriggerSkillEffect(record, *skill, *caster, *opponent, turn);
        }
    }
}

void ServerCombatManager::TriggerSkillEffect(BattleRecord& record, const BattleSkill& skill, BattlePet& caster,
                                             BattlePet& opponent, int turn) {
    for (const auto& effect : skill.Skill()->Effects()) {
        // Each effect has its own roll, so one use of a skill may apply some of its effects and
        // not others.
        if (!BattleCombat::RollChance(effect.ActivationRate())) continue;
        const bool onSelf = effect.SkillEffectTargetType() == SkillEffectTargetType::Self;
        ApplyEffect(record, effect, caster, onSelf ? caster : opponent, turn);
    }
}

void ServerCombatManager::RecoverStatusEffect(BattleRecord& record, BattlePet& pet, int turn) {
    for (const auto& effect : pet.StatusEffects().Values()) {
        if (!Recovers(effect, turn)) continue;
        const auto step = StepOn(pet, ActionType::DoRemoveStatusEffect);
        step->StatusEffectType = effect.StatusEffectType;
        record.AddStep(step);
        pet.RemoveStatusEffect(effect.StatusEffectType);
    }
}

// Poison and burn add up: a pet with 80 maximum health that has both loses 20. Current health
// plays no part in the amount.
void ServerCombatManager::TriggerAttackPhaseStatusEffect(BattleRecord& record, BattlePet& attacker) {
    for (const auto type : {StatusEffectType::Poison, StatusEffectType::Burn}) {
        if (!attacker.HasStatusEffect(type)) continue;
        const auto step = StepOn(attacker, ActionType::DoDamage);
        step->DamageValue = RoundToInt(static_cast<float>(attacker.MaxHealth()) * kTickShareOfHealth);
        record.AddStep(step);
        attacker.ApplyDamage(step->DamageValue);
    }
}

// Paralysis is rolled anew on each call, so a second call in a phase could change the answer. To
// read the stored result without a roll, use the pet's own CanMove().
bool ServerCombatManager::CanMove(BattlePet& pet) {
    const bool seizedUp =
        pet.HasStatusEffect(StatusEffectType::Paralysis) && BattleCombat::RollChance(kParalysisChance);
    pet.SetCanMove(!seizedUp && !pet.HasStatusEffect(StatusEffectType::Sleep) &&
                   !pet.HasStatusEffect(StatusEffectType::Frozen));
    return pet.CanMove();
}

}  // namespace Zorvala
