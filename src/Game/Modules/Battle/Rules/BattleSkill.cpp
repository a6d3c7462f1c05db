/*
 * Decides whether a passive skill fires at a given moment of the battle. CanActivate checks the
 * moment and the type, then the rate, and last the turn or phase condition, whose meaning depends
 * on the skill's two activation values.
 */
#include "Game/Modules/Battle/Rules/BattleSkill.h"

#include "Base/Text.h"
#include "Game/Modules/Battle/Rules/BattleCombat.h"

namespace Zorvala {

namespace {

constexpr int kEveryNthTurn = 1;

enum class PhaseRule { Attacking = 1, Defending = 2, Always = 3 };

}  // namespace

bool BattleSkill::CanActivate(SkillActivationType when, int turn, const BattlePet& caster, const BattlePet& attacker,
                              const BattlePet& defender) const {
    if (_skill->SkillActivationType() != when || _skill->SkillType() != SkillType::Passive) return false;
    // Random draws are shared, so moving this below the turn and phase tests would change every
    // later roll.
    if (!BattleCombat::RollChance(_skill->ActivationRate())) return false;

    switch (when) {
        case SkillActivationType::TurnStart:
        case SkillActivationType::TurnEnd:
            return FiresInTurn(turn);
        case SkillActivationType::PhaseStart:
        case SkillActivationType::PhaseEnd:
            return FiresInPhase(caster.PetIndex() == attacker.PetIndex(), caster.PetIndex() == defender.PetIndex());
        default:
            return when == SkillActivationType::BattleStart;
    }
}

// A first value of 1 makes the second a period: 3 fires in turns 3, 6 and 9. Otherwise the second
// lists exact turns.
bool BattleSkill::FiresInTurn(int turn) const {
    const auto& turns = _skill->ActivateValue2();
    if (_skill->ActivateValue1() != kEveryNthTurn) {
        return std::ranges::any_of(turns, [&](const auto& text) { return ParseInt(text) == turn; });
    }
    // An empty list or an unreadable number becomes 0, which never fires and is kept out of the
    // modulo.
    const int period = turns.empty() ? 0 : ParseInt(turns.front()).value_or(0);
    return period != 0 && turn % period == 0;
}

// A value outside the three rules never fires.
bool BattleSkill::FiresInPhase(bool isAttacker, bool isDefender) const {
    const auto rule = static_cast<PhaseRule>(_skill->ActivateValue1());
    return rule == PhaseRule::Always || (rule == PhaseRule::Attacking && isAttacker) ||
           (rule == PhaseRule::Defending && isDefender);
}

}  // namespace Zorvala
