#pragma once

#include "Game/Modules/Battle/Rules/BattleRecord.h"

namespace Zorvala {

class DCatchRetryCost;

/// Decides a whole fight on the device and writes it into a battle record; asks the server about the catch.
/// Scripted battles build their records by hand from the same operations.
class ServerCombatManager {
public:
    static constexpr int MaxTurnCount = 10;
    static constexpr int SleepWakeUpTurn = 5;
    /// In place of an item or skill id: let the wheel decide.
    static constexpr int kRandomPick = -1;

    /// A record with fresh copies of the two pets. `player` is none in a catch-only battle.
    static Ref<BattleRecord> InitBattle(const Ref<BattlePet>& player, const Ref<BattlePet>& opponent);
    /// Has finished when it returns. Reaching the turn limit is a loss, and so is the fall of both pets.
    static Task<Ref<BattleRecord>> SimulateBattle(Ref<BattleRecord> record);

    /// One attack phase: both wheels, the blow, and the effects of the skills that they landed on.
    static void AddPhaseAction(const Ref<BattleRecord>& record, bool isPlayer, int turn, int attackItemId = kRandomPick,
                               int defendItemId = kRandomPick, int attackSkillId = kRandomPick,
                               int defendSkillId = kRandomPick, bool forcedEvade = false,
                               BattleAction::Hook customSpinAction = {}, BattleAction::Hook afterSpinAction = {});
    static Ref<BattleAction> AddPreCatchAction(const Ref<BattleRecord>& record, bool isRetry);
    static void AddBattleSuccessRewardAction(const Ref<BattleRecord>& record, std::vector<SRewardDisplay> rewards);

    // The steps of a fight. Each appends its step before it changes a pet.
    static void TriggerPassiveSkill(BattleRecord& record, BattlePet& attacker, BattlePet& defender, int turn,
                                    SkillActivationType when);
    static void TriggerSkillEffect(BattleRecord& record, const BattleSkill& skill, BattlePet& caster,
                                   BattlePet& opponent, int turn);
    /// The skill that the attack or the defence wheel landed on: the same as TriggerSkillEffect.
    static void DoAttackSkill(BattleRecord& record, const BattleSkill& skill, BattlePet& caster, BattlePet& opponent,
                              int turn) {
        TriggerSkillEffect(record, skill, caster, opponent, turn);
    }
    static void DoDefendSkill(BattleRecord& record, const BattleSkill& skill, BattlePet& caster, BattlePet& opponent,
                              int turn) {
        TriggerSkillEffect(record, skill, caster, opponent, turn);
    }
    /// The percent roll of the fight's rules.
    static bool RollChance(double percent);
    /// Lets a sleeping pet wake and a frozen one thaw.
    static void RecoverStatusEffect(BattleRecord& record, BattlePet& pet, int turn);
    /// The damage of poison and burns.
    static void TriggerAttackPhaseStatusEffect(BattleRecord& record, BattlePet& attacker);
    /// The move check. Its outcome is also stored in the pet.
    static bool CanMove(BattlePet& pet);

    // Each of these appends one RouletteCatch step and stores its answer. A call that fails appends nothing.
    static Task<Ref<BattleRecord>> SimulateCatch(Ref<BattleRecord> record, int catcherTypeId);
    static Task<Ref<BattleRecord>> SimulateCatchRetry(Ref<BattleRecord> record, int catcherTypeId);
    /// A catch with a preset outcome, without the server.
    static Task<Ref<BattleRecord>> SimulateFakeCatch(Ref<BattleRecord> record, bool success, int catchGroupId,
                                                     int pickedBallRarity, bool isRetry);

    // `retryCount` is the number of retries made so far.
    static bool CanRetry(int retryCount) { return GetCatchRetry(retryCount) != nullptr; }
    /// The row that prices the next retry, or null when none is left.
    static const DCatchRetryCost* GetCatchRetry(int retryCount);
    /// Past the table its last price holds. None means free.
    static Ref<InstanceResource> GetCatchRetryCost(int retryCount);
};

}  // namespace Zorvala
