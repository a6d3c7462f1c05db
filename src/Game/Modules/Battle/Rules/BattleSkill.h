#pragma once

#include "Game/Data/Skill.h"

namespace Zorvala {

class BattlePet;

/// One skill of a pet in battle, with the rule by which a passive one fires.
class BattleSkill : public Object {
public:
    BattleSkill(Ref<Zorvala::Skill> skill, Weak<BattlePet> owner)
        : _skill(std::move(skill)), _owner(std::move(owner)) {}

    const Ref<Zorvala::Skill>& Skill() const { return _skill; }
    Ref<BattlePet> Owner() const { return _owner.Lock(); }
    int ActivationCount() const { return _activationCount; }
    void IncrementActivationCount() { ++_activationCount; }

    /// A passive skill whose moment this is rolls its rate first, even when its turn or phase then rules it out.
    bool CanActivate(SkillActivationType when, int turn, const BattlePet& caster, const BattlePet& attacker,
                     const BattlePet& defender) const;

private:
    bool FiresInTurn(int turn) const;
    bool FiresInPhase(bool isAttacker, bool isDefender) const;

    Ref<Zorvala::Skill> _skill;
    Weak<BattlePet> _owner;
    int _activationCount = 0;
};

}  // namespace Zorvala
