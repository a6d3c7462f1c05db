/*
 * Plays a fight between two pets to its end and writes it, step by step, into a battle record.
 * SimulateBattle hands the record to Fight, which repeats turns of two attack phases until a pet
 * is down or the turn limit is reached. Each phase goes through AddPhaseAction, which builds and
 * spins both wheels, and then ResolveAttack, which turns the two picks into damage and skill
 * effects. The record's own pets carry their state from step to step, so the order of calls
 * decides the result.
 */
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"

#include "Game/Modules/Battle/Rules/BattleCombat.h"

namespace Zorvala {

namespace {

using Combat = ServerCombatManager;

/// One run of the simulator: the order of turns and phases, and the end checks between them.
class Fight {
public:
    // Both pets must already be in the record, as they are dereferenced here.
    explicit Fight(Ref<BattleRecord> record)
        : _record(record), _player(*record->BattlePetPlayer), _opponent(*record->BattlePetOpponent) {}

    void Run() {
        _record->PlayerStartFirst = BattleCombat::IsPlayerStartFirst(_player, _opponent);
        BattlePet& first = _record->PlayerStartFirst ? _player : _opponent;
        BattlePet& second = _record->PlayerStartFirst ? _opponent : _player;

        Add(ActionType::PhaseBattleStart);
        // If a pet is down after the opening passives, no turn is played; PhaseBattleEnd still
        // follows the death step.
        if (Passives(first, second, SkillActivationType::BattleStart)) {
            while (PlayTurn(first, second)) ++_turn;
        }
        Add(ActionType::PhaseBattleEnd);
    }

private:
    // Each of these tells whether the fight goes on.

    bool PlayTurn(BattlePet& first, BattlePet& second) {
        const auto step = MakeRef<BattleAction>(ActionType::PhaseTurn);
        step->Turn = _turn;
        _record->AddStep(step);

        // The chain stops at the first link that returns false. That link has already called End,
        // so running a later one could give the record a second ending.
        return Passives(first, second, SkillActivationType::TurnStart) && PlayPhase(first, second) &&
               PlayPhase(second, first) && Passives(first, second, SkillActivationType::TurnEnd) && CheckTurnLimit();
    }

    bool PlayPhase(BattlePet& attacker, BattlePet& defender) {
        const bool isPlayer = &attacker == &_player;
        Add(isPlayer ? ActionType::PhasePlayerAttack : ActionType::PhasePlayerDefend);
        if (!Passives(attacker, defender, SkillActivationType::PhaseStart)) return false;

        // Recovery comes before the move check, so a pet that wakes now can act in this same
        // phase. Both pets recover in both phases, which gives a frozen pet two thaw rolls in a
        // full turn.
        Combat::RecoverStatusEffect(*_record, attacker, _turn);
        Combat::RecoverStatusEffect(*_record, defender, _turn);
        // Only the attacker takes poison and burn damage, so a pet suffers it once a turn. It may
        // fall, hence the check before the wheels spin.
        Combat::TriggerAttackPhaseStatusEffect(*_record, attacker);
        if (!CheckBothStand()) return false;

        // The results are not used here because BuildWheel reads them back from the pets.
        Combat::CanMove(attacker);
        Combat::CanMove(defender);
        Combat::AddPhaseAction(_record, isPlayer, _turn);
        return CheckBothStand() && Passives(attacker, defender, SkillActivationType::PhaseEnd);
    }

    bool Passives(BattlePet& attacker, BattlePet& defender, SkillActivationType when) {
        Combat::TriggerPassiveSkill(*_record, attacker, defender, _turn, when);
        return CheckBothStand();
    }

    bool CheckBothStand() {
        if (!_player.IsDead() && !_opponent.IsDead()) return true;
        End(!_player.IsDead());
        return false;
    }

    bool CheckTurnLimit() {
        // With a limit of 10, turn 9 lets the fight go on and turn 10 ends it, leaving TurnCount
        // at 10.
        if (_turn < Combat::MaxTurnCount) return true;
        End(false);
        return false;
    }

    void End(bool playerWon) {
        Add(playerWon ? ActionType::OpponentDead : ActionType::PlayerDead);
        _record->PlayerWon = playerWon;
        _record->TurnCount = _turn;
    }

    void Add(ActionType type) { _record->AddStep(MakeRef<BattleAction>(type)); }

    Ref<BattleRecord> _record;
    BattlePet& _player;
    BattlePet& _opponent;
    int _turn = 1;
};

using WheelFactory = Ref<InstanceRouletteItemGroup> (*)(Rarity);

// A pet that cannot move gets a wheel with just the disabled slot. One that can move gets its
// skills, on top of the plain slots for its rarity unless skillsOnly leaves those out.
Ref<InstanceRouletteItemGroup> BuildWheel(const BattlePet& pet, WheelFactory plainSlots,
                                          const BattlePet::SkillList& skills, bool skillsOnly) {
    // A pet without a skill of this kind keeps its plain slots, or its wheel would have nothing to land on.
    const bool hasPlainSlots = pet.CanMove() && (!skillsOnly || skills.empty());
    const auto wheel = hasPlainSlots ? plainSlots(pet.InstancePet()->Rarity()) : MakeRef<InstanceRouletteItemGroup>();
    if (pet.CanMove()) {
        for (const auto& each : skills) wheel->AddSkill(each->Skill()->SkillId(), each->Skill()->ActivationRate());
    } else {
        wheel->AddDisable();
    }
    return wheel;
}

// A preset item id wins over a preset skill id: with 3 and 7, item 3 is looked up. Chance decides
// only when both are kRandomPick.
Ref<InstanceRouletteItem> Pick(const InstanceRouletteItemGroup& wheel, int itemId, int skillItemId) {
    if (itemId != Combat::kRandomPick) return wheel.GetItemByItemId(itemId);
    if (skillItemId != Combat::kRandomPick) return wheel.GetSkillByItemId(skillItemId);
    return wheel.RandomPick();
}

void ResolveAttack(BattleRecord& record, const BattleAction& spin, BattlePet& attacker, BattlePet& defender, int turn,
                   bool forcedEvade) {
    const auto& attackPick = spin.AttackInstanceRouletteItem;
    const auto& defendPick = spin.DefendInstanceRouletteItem;
    // A disabled attacker ends the phase here, so the defender's skill does not fire either.
    if (attackPick && attackPick->IsDisabled()) return;

    const auto blow = MakeRef<BattleAction>(ActionType::DoNormalAttack);
    blow->IsPlayer = spin.IsPlayer;
    blow->Turn = turn;
    blow->DamageValue = BattleCombat::ApplyAttack(attacker, defender, attackPick, defendPick, forcedEvade).DamageDealt;
    record.AddStep(blow);
    defender.ApplyDamage(blow->DamageValue);

    if (const auto skill = attackPick ? attacker.GetAttackSkill(attackPick->SkillId()) : nullptr) {
        Combat::TriggerSkillEffect(record, *skill, attacker, defender, turn);
    }
    // The defender is the caster here, so an effect aimed at Self lands on it. PlayPhase looks for
    // a fallen pet only after both skills.
    if (const auto skill = defendPick ? defender.GetDefendSkill(defendPick->SkillId()) : nullptr) {
        Combat::TriggerSkillEffect(record, *skill, defender, attacker, turn);
    }
}

}  // namespace

bool ServerCombatManager::RollChance(double percent) {
    return BattleCombat::RollChance(percent);
}

// Without a player, BattlePetPlayer stays null. SimulateCatch allows for that, but SimulateBattle
// and AddPhaseAction need both pets.
Ref<BattleRecord> ServerCombatManager::InitBattle(const Ref<BattlePet>& player, const Ref<BattlePet>& opponent) {
    const auto record = MakeRef<BattleRecord>();
    record->BattlePetOpponent = MakeRef<BattlePet>(opponent);
    if (player) record->BattlePetPlayer = MakeRef<BattlePet>(player);
    return record;
}

Task<Ref<BattleRecord>> ServerCombatManager::SimulateBattle(Ref<BattleRecord> record) {
    Fight(record).Run();
    co_return record;
}

void ServerCombatManager::AddPhaseAction(const Ref<BattleRecord>& record, bool isPlayer, int turn, int attackItemId,
                                         int defendItemId, int attackSkillId, int defendSkillId, bool forcedEvade,
                                         BattleAction::Hook customSpinAction, BattleAction::Hook afterSpinAction) {
    BattlePet& attacker = isPlayer ? *record->BattlePetPlayer : *record->BattlePetOpponent;
    BattlePet& defender = isPlayer ? *record->BattlePetOpponent : *record->BattlePetPlayer;

    const auto attackWheel = BuildWheel(attacker, &InstanceRouletteItemGroup::CreateAttackRouletteItemGroup,
                                        attacker.AttackSkills(), attacker.IsAttackSkillRoulette());
    const auto defendWheel = BuildWheel(defender, &InstanceRouletteItemGroup::CreateDefendRouletteItemGroup,
                                        defender.DefendSkills(), defender.IsDefendSkillRoulette());
    // A flag lasts for one wheel. It is cleared before ResolveAttack, so one that a skill sets in
    // this phase holds for the pet's next wheel of that kind.
    attacker.SetIsAttackSkillRoulette(false);
    defender.SetIsDefendSkillRoulette(false);

    const auto spin = MakeRef<BattleAction>(isPlayer ? ActionType::RouletteAttack : ActionType::RouletteDefend);
    spin->IsPlayer = isPlayer;
    spin->CustomSpinAction = std::move(customSpinAction);
    spin->AfterSpinAction = std::move(afterSpinAction);
    spin->AttackInstanceRouletteItem = Pick(*attackWheel, attackItemId, attackSkillId);
    spin->DefendInstanceRouletteItem = Pick(*defendWheel, defendItemId, defendSkillId);
    // The stored slots are the player's: its attack wheel when it attacks, its defence wheel when
    // the opponent does.
    spin->RouletteItems = (isPlayer ? attackWheel : defendWheel)->AllSlots();
    record->AddStep(spin);

    ResolveAttack(*record, *spin, attacker, defender, turn, forcedEvade);
}

Ref<BattleAction> ServerCombatManager::AddPreCatchAction(const Ref<BattleRecord>& record, bool isRetry) {
    const auto step = MakeRef<BattleAction>(ActionType::RoulettePreCatch);
    step->IsCatchRetry = isRetry;
    record->AddStep(step);
    return step;
}

void ServerCombatManager::AddBattleSuccessRewardAction(const Ref<BattleRecord>& record,
                                                       std::vector<SRewardDisplay> rewards) {
    const auto step = MakeRef<BattleAction>(ActionType::ShowBattleSuccessRewards);
    step->Rewards = std::move(rewards);
    record->AddStep(step);
}

}  // namespace Zorvala
