#pragma once

#include "Engine/Core/Event.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/StatusEffect.h"
#include "Game/Modules/Battle/Rules/BattleSkill.h"

namespace Zorvala {

/// One fighter for the length of one battle. It never writes back to the pet that it was built from.
/// The simulator and the playback each have their own, and change them through the same operations.
class BattlePet : public Object {
public:
    using SkillList = std::vector<Ref<BattleSkill>>;

    static constexpr int kOpponentIndex = 1;
    static constexpr int kPlayerIndex = 2;
    static constexpr int kMaxBuffStages = 5;

    Event<StatusEffectType> StatusEffectAddedEvt;
    Event<StatusEffectType> StatusEffectRemovedEvt;
    Event<StatType> BuffUpdatedEvt;
    /// Once for each operation that changed any buff.
    Event<> BuffsUpdatedEvt;

    /// Without a pet it has no statistics, and counts as dead.
    BattlePet(Ref<Zorvala::InstancePet> pet, int index);
    /// A fresh fighter of the same pet and index.
    explicit BattlePet(const Ref<BattlePet>& other) : BattlePet(other->_instancePet, other->_petIndex) {}

    /// Restores statistics, buffs and skills; status effects and flags stay.
    void Reset();

    int PetIndex() const { return _petIndex; }
    const Ref<Zorvala::InstancePet>& InstancePet() const { return _instancePet; }

    /// Before buffs. Health falls with damage.
    const OrderedMap<StatType, int>& BattleStats() const { return _battleStats; }
    /// In stages, each worth a fifth of the statistic.
    const OrderedMap<StatType, int>& BuffStats() const { return _buffStats; }
    /// With buffs and paralysis.
    int GetStat(StatType stat) const;
    int Health() const { return _battleStats.GetOr(StatType::Health); }
    int MaxHealth() const { return _maxHealth; }
    bool IsDead() const { return Health() <= 0; }

    void ApplyDamage(int value);
    void ApplyHeal(int value);
    void Kill() { _battleStats[StatType::Health] = 0; }

    /// In the order in which they were applied.
    const OrderedMap<StatusEffectType, StatusEffect>& StatusEffects() const { return _statusEffects; }
    bool HasStatusEffect(StatusEffectType type) const { return _statusEffects.contains(type); }
    /// An effect that the pet already has keeps its first turn.
    void ApplyStatusEffect(StatusEffectType type, int turn);
    void RemoveStatusEffect(StatusEffectType type);
    void RemoveAllStatusEffects();

    void AddStatsBuff(StatType stat, int amount) { ShiftBuff(stat, amount); }
    void RemoveStatsBuff(StatType stat, int amount) { ShiftBuff(stat, -amount); }
    void DispelAllBuffs() { Dispel(1); }
    void DispelAllDeBuffs() { Dispel(-1); }

    const SkillList& AttackSkills() const { return _attackSkills; }
    const SkillList& DefendSkills() const { return _defendSkills; }
    const SkillList& PassiveSkills() const { return _passiveSkills; }
    /// None when the pet lacks that skill.
    Ref<BattleSkill> GetAttackSkill(int skillId) const;
    Ref<BattleSkill> GetDefendSkill(int skillId) const;

    /// The pet's next wheel of that kind holds only its skills.
    bool IsAttackSkillRoulette() const { return _isAttackSkillRoulette; }
    void SetIsAttackSkillRoulette(bool skillsOnly) { _isAttackSkillRoulette = skillsOnly; }
    bool IsDefendSkillRoulette() const { return _isDefendSkillRoulette; }
    void SetIsDefendSkillRoulette(bool skillsOnly) { _isDefendSkillRoulette = skillsOnly; }
    /// The outcome of the latest move check, which stands until the next one.
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }

private:
    void ParseSkill(const Ref<Skill>& skill);
    void ShiftBuff(StatType stat, int stages);
    /// Clears the stages that have this sign.
    void Dispel(int sign);

    int _petIndex;
    Ref<Zorvala::InstancePet> _instancePet;
    OrderedMap<StatType, int> _battleStats;
    OrderedMap<StatType, int> _buffStats;
    OrderedMap<StatusEffectType, StatusEffect> _statusEffects;
    int _maxHealth = 0;
    SkillList _attackSkills;
    SkillList _defendSkills;
    SkillList _passiveSkills;
    bool _isAttackSkillRoulette = false;
    bool _isDefendSkillRoulette = false;
    bool _canMove = true;
};

}  // namespace Zorvala
