/*
 * Keeps a fighter's changing numbers apart from the pet that they came from. Reset copies the base
 * statistics and sorts the skills by type, and damage and healing then change only the copied
 * health. Buffs are kept as stages and never folded into the statistics; GetStat applies them on
 * each read. Changes to buffs and status effects raise events, while changes to health raise none.
 */
#include "Game/Modules/Battle/Rules/BattlePet.h"

#include "Base/Math.h"

namespace Zorvala {

namespace {

constexpr StatType kStats[] = {StatType::Health, StatType::Attack, StatType::Defense, StatType::Speed};
// Shares of a statistic in tenths, so that whole statistics give exact products and halves round as they should.
constexpr int kWholeInTenths = 10;
constexpr int kTenthsPerStage = 2;
/// Paralysis costs moves, but raises every statistic.
constexpr int kParalysisTenths = 5;

Ref<BattleSkill> FindSkill(const BattlePet::SkillList& skills, int skillId) {
    const auto skill = std::ranges::find(skills, skillId, [](const auto& each) { return each->Skill()->SkillId(); });
    return skill != skills.end() ? *skill : nullptr;
}

}  // namespace

BattlePet::BattlePet(Ref<Zorvala::InstancePet> pet, int index) : _petIndex(index), _instancePet(std::move(pet)) {
    Reset();
}

void BattlePet::Reset() {
    for (const StatType stat : kStats) {
        _battleStats[stat] = _instancePet ? _instancePet->PetStats()->GetStats(stat) : 0;
        _buffStats[stat] = 0;
    }
    // Must follow the loop, since Health reads the value just copied there. Later healing stops at
    // this figure.
    _maxHealth = Health();

    // Emptied before the skills are parsed again, or a second Reset would list each skill twice.
    _attackSkills.clear();
    _defendSkills.clear();
    _passiveSkills.clear();
    if (!_instancePet) return;
    for (const auto& skill : _instancePet->GetAllSkills()) ParseSkill(skill);
}

void BattlePet::ParseSkill(const Ref<Skill>& skill) {
    const auto battleSkill = MakeRef<BattleSkill>(skill, this);
    const SkillType type = skill->SkillType();
    if (type == SkillType::Attack) _attackSkills.push_back(battleSkill);
    if (type == SkillType::Defend) _defendSkills.push_back(battleSkill);
    if (type == SkillType::Passive) _passiveSkills.push_back(battleSkill);
}

int BattlePet::GetStat(StatType stat) const {
    const int paralysis = HasStatusEffect(StatusEffectType::Paralysis) ? kParalysisTenths : 0;
    // Counted in tenths of the statistic. A speed of 35 with one stage up and paralysis is 10 + 2
    // + 5 = 17 tenths, or 59.5, which rounds to 60. Five stages down alone give 0, so the factor
    // is never negative.
    const int tenths = kWholeInTenths + kTenthsPerStage * _buffStats.GetOr(stat) + paralysis;
    return static_cast<int>(DivideRoundingHalfToEven(int64_t{tenths} * _battleStats.GetOr(stat), kWholeInTenths));
}

void BattlePet::ApplyDamage(int value) {
    _battleStats[StatType::Health] = std::max(Health() - value, 0);
}

void BattlePet::ApplyHeal(int value) {
    _battleStats[StatType::Health] = std::min(Health() + value, _maxHealth);
}

void BattlePet::ApplyStatusEffect(StatusEffectType type, int turn) {
    // Leaves before the event, so listeners hear of an effect once however often it is applied.
    if (HasStatusEffect(type)) return;
    _statusEffects[type] = {type, turn};
    StatusEffectAddedEvt(type);
}

void BattlePet::RemoveStatusEffect(StatusEffectType type) {
    _statusEffects.erase(type);
    StatusEffectRemovedEvt(type);
}

void BattlePet::RemoveAllStatusEffects() {
    // The types are copied out first because the map is emptied before the events go out. A
    // listener that asks the pet finds all the effects gone, not just its own.
    const auto types = _statusEffects.Keys();
    _statusEffects.clear();
    for (const auto type : types) StatusEffectRemovedEvt(type);
}

void BattlePet::ShiftBuff(StatType stat, int stages) {
    if (stat == StatType::None) return;
    // Stages past the limit are lost: 4 plus 3 gives 5, and taking 3 off again gives 2.
    _buffStats[stat] = std::clamp(_buffStats.GetOr(stat) + stages, -kMaxBuffStages, kMaxBuffStages);
    BuffUpdatedEvt(stat);
    BuffsUpdatedEvt();
}

void BattlePet::Dispel(int sign) {
    bool changed = false;
    for (const StatType stat : kStats) {
        // The product is positive only for stages of the wanted sign. With a sign of -1, a stage
        // of -3 gives 3 and is cleared, while a stage of 2 gives -2 and stays.
        if (_buffStats[stat] * sign <= 0) continue;
        _buffStats[stat] = 0;
        changed = true;
        BuffUpdatedEvt(stat);
    }
    if (changed) BuffsUpdatedEvt();
}

Ref<BattleSkill> BattlePet::GetAttackSkill(int skillId) const {
    return FindSkill(_attackSkills, skillId);
}

Ref<BattleSkill> BattlePet::GetDefendSkill(int skillId) const {
    return FindSkill(_defendSkills, skillId);
}

}  // namespace Zorvala
