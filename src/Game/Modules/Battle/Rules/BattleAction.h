#pragma once

#include <functional>

#include "Engine/Core/Task.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItemGroup.h"
#include "Schema/Wire/Shared.h"

namespace Zorvala {

ZORVALA_ENUM(ActionType, None = 0, PhaseBattleStart = 1, PhaseTurn = 2, PhasePlayerAttack = 3, PhasePlayerDefend = 4,
             PhaseBattleEnd = 5, RouletteAttack = 6, RouletteDefend = 7, RoulettePreCatch = 8, RouletteCatch = 9,
             PlayerDead = 10, OpponentDead = 11, DoNormalAttack = 12, DoDamage = 13, DoHeal = 14, DoSkill = 15,
             DoApplyStatusEffect = 16, DoRemoveStatusEffect = 17, DoCure = 18, DoDispelBuff = 19, DoDispelDeBuff = 20,
             DoApplyStatBuff = 21, DoApplyStatDeBuff = 22, ShowBattleSuccessRewards = 23, CustomAsyncAction = 24);

/// One step of a battle record. Each type fills only the fields that it needs.
class BattleAction : public Object {
public:
    /// Something that a script has the playback wait for. Test it before calling: most are empty.
    using Hook = std::function<Task<>()>;
    using Script = std::function<Task<>(Ref<BattleAction>)>;

    explicit BattleAction(Zorvala::ActionType type) : ActionType(type) {}
    explicit BattleAction(Script script)
        : ActionType(ActionType::CustomAsyncAction), CustomAsyncAction(std::move(script)) {}

    Zorvala::ActionType ActionType;
    /// The attacker, or the skill's owner, is the player's pet.
    bool IsPlayer = false;

    /// The whole playback of a CustomAsyncAction step.
    Script CustomAsyncAction;
    /// Stands in for the player's tap on the wheel.
    Hook CustomSpinAction;
    Hook AfterSpinAction;
    Hook PreAction;
    Hook PostAction;
    /// Runs instead of leaving the battle when this step's catch ends.
    std::function<void()> CustomExitAction;

    int Turn = 0;
    /// Where the two wheels landed; none for a forced item that is not on its wheel.
    Ref<InstanceRouletteItem> AttackInstanceRouletteItem;
    Ref<InstanceRouletteItem> DefendInstanceRouletteItem;
    /// The slots of the player's wheel.
    RouletteItemList RouletteItems;
    /// In a DoNormalAttack step, 0 is an evade.
    int DamageValue = 0;
    int HealValue = 0;
    bool CatchSuccess = false;
    bool IsCatchRetry = false;
    int SkillId = 0;
    /// The PetIndex of the pet that the step acts on.
    int TargetPetIndex = 0;
    Zorvala::StatusEffectType StatusEffectType = Zorvala::StatusEffectType::None;
    Zorvala::StatType StatType = Zorvala::StatType::None;
    int BuffCount = 0;
    std::vector<SRewardDisplay> Rewards;
};

}  // namespace Zorvala
