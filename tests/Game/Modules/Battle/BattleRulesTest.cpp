/*
 * Plays battles without a screen and checks the steps they record. Fighters with exact stats
 * become a BattleRecord, scripted draws take the place of chance, and Tell turns the steps into a
 * short line to compare with one worked out by hand. Draws are used up in order, so a rule that
 * takes one draw more or fewer shifts those after it. Other tests call single rules directly,
 * answer the catch requests with canned replies, or run many seeded fights and replay their steps
 * against the final health. Skills are written into the shared pet table, which is why the fixture
 * reloads it after each test.
 */
#include "Base/Format.h"
#include "Base/Text.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/Battle/Rules/BattleCombat.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItemGroup.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Schema/PetRules.h"
#include "Schema/Tables/DCatchBallRate.h"
#include "Schema/Tables/DPet.h"
#include "Support/ApiTest.h"
#include "Support/ScriptedRandom.h"

namespace Zorvala {
namespace {

// Three species of normal rarity. Their wheels, by draw, without skills:
//   attack   +0% below .48, +30% below .78, +60% below .94, then +100%
//   defend   nothing below .41, guard +30% below .67, evade +30% below .81, guard +60% below .93, then evade +100%
constexpr int kFire = 101, kForest = 102, kWater = 2;

// Skill holds a skill id followed by its weight, such as {101, 20}. Left out, it is empty and the
// pet has no skill.
struct Fighter {
    int Species, Health, Attack, Defense, Speed;
    std::vector<int> Skill;
};

// The skill goes into the species' table row, so it must be written before CreatePet and stays
// there for later pets. An empty list is written too, which clears what an earlier fighter of that
// species had. Two fighters of one species share the row.
Ref<BattlePet> Make(const Fighter& fighter, int index) {
    Database::SetValue(DPet::GetEntityByKeyPetId(fighter.Species), "ISkill1", fighter.Skill);
    const auto pet = InstanceResourceFactory::CreatePet(fighter.Species);
    pet->PetStats()->ModifyStat(StatType::Health, fighter.Health);
    pet->PetStats()->ModifyStat(StatType::Attack, fighter.Attack);
    pet->PetStats()->ModifyStat(StatType::Defense, fighter.Defense);
    pet->PetStats()->ModifyStat(StatType::Speed, fighter.Speed);
    return MakeRef<BattlePet>(pet, index);
}

Ref<BattleRecord> Record(const Fighter& player, const Fighter& opponent) {
    return ServerCombatManager::InitBattle(Make(player, BattlePet::kPlayerIndex),
                                           Make(opponent, BattlePet::kOpponentIndex));
}

// -1 marks a wheel that stopped on no slot and keeps it apart from 0, the defend slot that does
// nothing.
int IdOf(const Ref<InstanceRouletteItem>& slot) {
    if (!slot) return -1;
    return slot->IsSkill() ? slot->SkillId() : slot->ItemId();
}

// Damage, heals and statuses name the pet they fall on. A hit does not, since in a full fight the
// > or < before it tells who strikes. Steps without a case fall back to their enum name, which is
// how OpponentDead and PhaseBattleEnd get into the expected lines.
std::string Tell(const BattleAction& step) {
    const char* target = step.TargetPetIndex == BattlePet::kPlayerIndex ? "me" : "foe";
    switch (step.ActionType) {
        case ActionType::PhaseTurn:
            return Format("T{0}", step.Turn);
        case ActionType::PhasePlayerAttack:
            return ">";
        case ActionType::PhasePlayerDefend:
            return "<";
        case ActionType::RouletteAttack:
        case ActionType::RouletteDefend:
            // Both slots are shown in either phase, the attack first: [10060/20030] is an attack
            // of +60% against a guard of +30%.
            return Format("[{0}/{1}]", IdOf(step.AttackInstanceRouletteItem), IdOf(step.DefendInstanceRouletteItem));
        case ActionType::DoNormalAttack:
            return Format("hit:{0}", step.DamageValue);
        case ActionType::DoDamage:
            return Format("{0}-{1}", target, step.DamageValue);
        case ActionType::DoHeal:
            return Format("{0}+{1}", target, step.HealValue);
        case ActionType::DoSkill:
            return Format("skill:{0}", step.SkillId);
        case ActionType::DoApplyStatusEffect:
            return Format("{0}+{1}", target, step.StatusEffectType);
        case ActionType::DoRemoveStatusEffect:
            return Format("{0}-{1}", target, step.StatusEffectType);
        case ActionType::DoApplyStatBuff:
            return Format("{0}+{1}{2}", target, step.BuffCount, step.StatType);
        default:
            return EnumName(step.ActionType);
    }
}

std::string Tell(const BattleRecord& record) {
    std::vector<std::string> steps;
    for (const auto& step : record.Steps) steps.push_back(Tell(*step));
    return Join(steps, " ");
}

class BattleRulesTest : public ApiTest {
protected:
    ~BattleRulesTest() override { LoadTestDatabase(); }

    ScriptedRandom& _random = ScriptedRandom::Install();
};

// In the first fight a draw of .8 gives the attack +60%, 10 x 1.6 = 16, and .5 gives the guard
// +30%, 4 x 1.3 = 5.2. The difference of 10.8 times 1.2 is 12.96, which rounds to 13 and just
// fells the foe.
TEST_F(BattleRulesTest, FightsGoAsWorkedByHand) {
    const struct {
        const char* Why;
        // The faster pet starts. At equal speed the first draw decides: 0 gives the start to the
        // player, .5 to the foe.
        Fighter Player, Opponent;
        // Each pair of wheels takes one draw for the attack and one for the defence; other rules
        // add theirs around them. A skill claims a share of its wheel: at weight 20, .79 already
        // lands on 10100 and .9 on the skill, while at weight 100 even 0 lands on the skill.
        // Evasion needs a draw when the defender is the faster one; in the first fight, with 5
        // against 10, none is listed.
        std::deque<double> Draws;
        // Death is not settled at the blow itself: in the 24 - 9 case 15 damage takes the foe from
        // 10 to 0, its heal brings it back to 1, and it strikes the player down. In the sleep case
        // 30, 20 and 40 leave the foe 10 of its 100, so the 20 in turn 4 ends it.
        const char* Steps;
    } fights[] = {
        {"(16 - 5.2) x 1.2 for the element",
         {kFire, 100, 10, 4, 10},
         {kForest, 13, 10, 4, 5},
         {.8, .5},
         "T1 > [10060/20030] hit:13 OpponentDead"},
        {"the coin gives the foe the start, and a blow deals at least 1",
         {kFire, 5, 10, 20, 10},
         {kWater, 5, 10, 0, 10},
         {.5, 0, 0, 0, 0},
         "T1 < [10000/0] hit:1 > [10000/0] hit:10 OpponentDead"},
        {"2 x 30 - 50 evades on a draw of 10; 50 - 30 does not on 21",
         {kFire, 100, 10, 0, 50},
         {kWater, 5, 200, 0, 30},
         {0, .95, .1, 0, 0, .21},
         "T1 > [10000/30100] hit:0 < [10000/0] hit:200 PlayerDead"},
        {"19.5 - 1 rounds to 18, and a burn of 2.5 to 2, before the foe can strike",
         {kFire, 100, 13, 0, 10, {101, 20}},
         {kWater, 20, 10, 1, 5},
         {.9, 0, .99, .1},
         "T1 > [101/0] hit:18 foe+Burn < foe-2 OpponentDead"},
        {"a sleeper has no chance to wake in the next turn, and one in three after that",
         {kFire, 100, 20, 0, 5, {107, 20}},
         {kWater, 100, 10, 0, 5},
         {0, .9, 0, .5, 0, .21, 0, 0, 0, 0, 0, 0, .34, .79, 0, .33, 0, 0, 0, 0},
         "T1 > [107/0] hit:30 foe+Sleep < [60000/0] T2 > [10000/60000] hit:20 < [60000/0] "
         "T3 > [10100/60000] hit:40 < foe-Sleep [10000/0] hit:10 T4 > [10000/0] hit:20 OpponentDead"},
        {"24 - 9 fells the foe, whose guard heals 0.6, rounded up",
         {kFire, 10, 20, 0, 5, {401, 100}},
         {kWater, 10, 10, 5, 5, {302, 20}},
         {0, .5, .5, 0, .9, .5, .5, 0, 0},
         "skill:401 me+1Attack T1 > [10000/302] hit:15 foe+1 < [10000/0] hit:10 PlayerDead"},
        {"a paralysed pet that moves hits half as hard again",
         {kFire, 15, 10, 0, 10, {204, 100}},
         {kWater, 100, 10, 0, 10},
         {0, 0, 0, .5, .1, .26, 0, 0},
         "T1 > [204/0] hit:20 foe+Paralysis < [10000/0] hit:15 PlayerDead"},
        {"when both are down the player loses", {kFire, 0, 1, 1, 2}, {kWater, 0, 1, 1, 1}, {}, "PlayerDead"},
    };
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.Why);
        _random.Draws = fight.Draws;
        const auto record = ServerCombatManager::SimulateBattle(Record(fight.Player, fight.Opponent)).Result();
        EXPECT_EQ(Tell(*record), Format("PhaseBattleStart {0} PhaseBattleEnd", fight.Steps));
        EXPECT_EQ(record->PlayerWon, Contains(fight.Steps, "OpponentDead"));
        // Draws left over would mean that a rule no longer asks for chance, even if the steps
        // still match.
        EXPECT_TRUE(_random.Draws.empty());
    }
}

// With attack 1 against defense 9 each blow falls to the minimum of 1, so 1000 health outlasts the
// ten turns and the limit ends the fight. The player's 403 fires in turns 3, 6 and 9, the foe's
// 406 in turns 4 and 8. Reaching the limit is recorded as PlayerDead although the player still has
// health.
TEST_F(BattleRulesTest, TheTurnLimitIsALossAndPassivesKeepToTheirTurns) {
    _random.Draws.assign(200, 0);
    const auto record = Record({kFire, 1000, 1, 9, 5, {403, 100}}, {kWater, 1000, 1, 9, 5, {406, 100}});
    ServerCombatManager::SimulateBattle(record).Result();

    std::vector<std::string> fired;
    int turn = 0;
    for (const auto& step : record->Steps) {
        // A DoSkill step is dated by the last PhaseTurn before it, so the steps have to be read in
        // order.
        if (step->ActionType == ActionType::PhaseTurn) turn = step->Turn;
        if (step->ActionType == ActionType::DoSkill)
            fired.push_back(Format("{0}{1}", step->IsPlayer ? "me" : "foe", turn));
    }
    EXPECT_EQ(Join(fired, " "), "me3 foe4 me6 foe8 me9");
    EXPECT_TRUE(Tell(*record).ends_with("hit:1 PlayerDead PhaseBattleEnd"));
    EXPECT_EQ(record->TurnCount, 10);
    EXPECT_FALSE(record->PlayerWon);
}

// The ids passed in pick the slots in place of draws: 10030 turns 10 into 13. The trailing true
// makes the foe's blow miss, hence hit:0. The wheels have no slot 12345, so both slots come back
// null, shown as -1, and the blow lands for a plain 10.
TEST_F(BattleRulesTest, AScriptForcesSlotsAndMisses) {
    const auto record = Record({kFire, 100, 10, 0, 5}, {kWater, 100, 10, 0, 5});
    ServerCombatManager::AddPhaseAction(record, true, 1, 10030, 0);
    ServerCombatManager::AddPhaseAction(record, false, 1, 10000, 30030, -1, -1, true);
    ServerCombatManager::AddPhaseAction(record, true, 2, 12345, 12345);
    EXPECT_EQ(Tell(*record), "[10030/0] hit:13 [10000/30030] hit:0 [-1/-1] hit:10");
    // Each call records a wheel and then a hit, so action 2 is the foe's wheel. An attack wheel
    // would begin with 10000 instead of 0.
    EXPECT_EQ(record->GetAction(2)->RouletteItems.front()->ItemId(), 0) << "The player sees their own defend wheel";
}

// With the flag set, a draw of 0, which otherwise lands on 10000, gives skill 101 and 10 x 1.5 =
// 15. The second wheel draws 0 again and lands on 10000, so the flag is used up. The foe has the
// flag but no skill and keeps its ordinary defend wheel.
TEST_F(BattleRulesTest, SkillRouletteLastsOneWheelAndSparesAPetWithoutSkills) {
    const auto record = Record({kFire, 100, 10, 0, 5, {101, 20}}, {kWater, 100, 10, 0, 5});
    record->BattlePetPlayer->SetIsAttackSkillRoulette(true);
    record->BattlePetOpponent->SetIsDefendSkillRoulette(true);
    // Two draws serve the first pair of wheels, two the skill that came up, and two the second
    // pair.
    _random.Draws = {0, 0, .5, .5, 0, 0};
    ServerCombatManager::AddPhaseAction(record, true, 1);
    ServerCombatManager::AddPhaseAction(record, true, 2);
    EXPECT_EQ(Tell(*record), "[101/0] hit:15 [10000/0] hit:10");
}

TEST_F(BattleRulesTest, BuffsAreCappedAndStatisticsRoundHalvesToEven) {
    const auto pet = Make({kFire, 10, 5, 7, 10}, 0);
    // Paralysis multiplies attack and defense by 1.5: 5 becomes 7.5 and reads 8, 7 becomes 10.5
    // and reads 10, both going to the even neighbour. Taking nine stages off the speed stops at
    // half of it.
    pet->ApplyStatusEffect(StatusEffectType::Paralysis, 1);
    pet->RemoveStatsBuff(StatType::Speed, 9);
    EXPECT_EQ(pet->GetStat(StatType::Attack), 8);
    EXPECT_EQ(pet->GetStat(StatType::Defense), 10);
    EXPECT_EQ(pet->GetStat(StatType::Speed), 5);

    pet->RemoveAllStatusEffects();
    pet->AddStatsBuff(StatType::Attack, 3);
    pet->AddStatsBuff(StatType::Attack, 3);
    // Dispelling brings the lowered speed back to 10 but leaves the raised attack, which the two
    // additions have taken to twice its 5.
    pet->DispelAllDeBuffs();
    EXPECT_EQ(pet->GetStat(StatType::Attack), 10);
    EXPECT_EQ(pet->GetStat(StatType::Speed), 10);
}

TEST_F(BattleRulesTest, ExactNumbersGiveExactResultsWhereSinglePrecisionWouldDrift) {
    // Second Dawn restores 15% of its owner's health, rounded up, and then cures.
    for (const auto& [health, healed] : {std::pair{100, 15}, {1500, 225}, {101, 16}, {7, 2}}) {
        const auto record = Record({kFire, health, 1, 1, 1, {406, 100}}, {kWater, 1, 1, 1, 1});
        BattlePet& pet = *record->BattlePetPlayer;
        _random.Draws = {0, 0};
        // Rounding up exposes the smallest excess: 15% of 100 must stay 15, where a product a hair
        // above it would give 16. For 101, 15.15 does become 16, and for 7, 1.05 becomes 2. Called
        // directly, the skill records its heal as the first step, with no DoSkill before it.
        ServerCombatManager::TriggerSkillEffect(*record, *pet.PassiveSkills().front(), pet, pet, 1);
        EXPECT_EQ(record->Steps.front()->HealValue, healed) << health;
    }

    // Ties show whether the arithmetic is exact: 25 x 1.5 = 37.5 reads 38 and 7 x 1.5 = 10.5 reads
    // 10. One stage up adds a fifth, so 3 becomes 3.6 and reads 4.
    const struct {
        int Stat, Stages;
        bool Paralysed;
        int Read;
    } stats[] = {{95, -1, true, 124}, {15, 3, true, 32}, {25, 0, true, 38}, {7, 0, true, 10}, {3, 1, false, 4}};
    for (const auto& each : stats) {
        const auto pet = Make({kFire, 1, each.Stat, 1, 1}, 0);
        pet->AddStatsBuff(StatType::Attack, each.Stages);
        if (each.Paralysed) pet->ApplyStatusEffect(StatusEffectType::Paralysis, 1);
        EXPECT_EQ(pet->GetStat(StatType::Attack), each.Read) << each.Stat << " at " << each.Stages;
    }

    // 45 x 1.3 - 1 = 57.5 reads 58 and 17 x 1.3 - 2 x 1.3 = 19.5 reads 20; an error just below
    // either tie would give 57 or 19. 7 x 2 - 4 is 10, and 10 - 9 x 1.3 is negative, so the
    // minimum of 1 applies.
    const struct {
        int Attack, AttackItem, Defense, DefendItem, Damage;
    } blows[] = {{45, 10030, 1, 0, 58}, {17, 10030, 2, 20030, 20}, {7, 10100, 4, 0, 10}, {10, 10000, 9, 20030, 1}};
    for (const auto& blow : blows) {
        const auto attacker = Make({kFire, 1, blow.Attack, 0, 1}, 0);
        const auto defender = Make({kWater, 1, 0, blow.Defense, 0}, 1);
        const auto result =
            BattleCombat::ApplyAttack(*attacker, *defender, MakeRef<InstanceRouletteItem>(blow.AttackItem, 1),
                                      MakeRef<InstanceRouletteItem>(blow.DefendItem, 1), false);
        EXPECT_EQ(result.DamageDealt, blow.Damage) << blow.Attack << " against " << blow.Defense;
    }
}

TEST_F(BattleRulesTest, ACatchWheelHoldsEachBallOfItsGroupWithItsWeightAsItsChance) {
    const auto wheel = InstanceRouletteItemGroup::CreateCatchRouletteItemGroup(1);
    std::vector<std::tuple<std::string, int, double>> expected, slots, chances;
    for (const DCatchBallRate* row : DCatchBallRate::All()) {
        if (row->ICatchBallGroupId() == 1)
            expected.emplace_back(std::to_string(row->Index()), static_cast<int>(row->IBallRarity()), row->IWeight());
    }
    // Balls are compared in table order. The Uid is the row's index as text, and SkillId carries
    // the ball's rarity.
    for (const auto& ball : wheel->Items()) slots.emplace_back(ball->Uid(), ball->SkillId(), ball->Weight());
    for (const auto& [ball, chance] : wheel->CatchChances()) chances.emplace_back(ball->Uid(), ball->SkillId(), chance);
    // Without this check, a table with no rows for the group would let three empty lists pass as
    // equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(chances, expected);
}

TEST_F(BattleRulesTest, TheServerDecidesACatchButACatcherItsBall) {
    // The battle has no player pet, which the request reports as UsedPetId 0.
    const auto record = ServerCombatManager::InitBattle(nullptr, Make({kFire, 1, 1, 1, 1}, BattlePet::kOpponentIndex));
    record->Uid = "game";
    // Answers are used in order: the first request fails, the second opens catch c1, and the third
    // answers its retry.
    _answers = {kFailure, R"({"Reason":1,"Value":{"Uid":"c1","BallRarity":2}})",
                R"({"Reason":1,"Value":{"Uid":"c2","BallRarity":1,"CatchSuccess":true}})"};

    Await(ServerCombatManager::SimulateCatch(record, 0));
    EXPECT_EQ(_requests.back().Body, R"({"Uid":"game","UsedPetId":0,"PetId":101,"CatcherTypeId":0})");
    // A failed request adds no step, so the same call can simply be made again.
    EXPECT_EQ(record->StepCount(), 0);
    Await(ServerCombatManager::SimulateCatch(record, 0));
    EXPECT_EQ(record->SCatch->BallRarity, 2);
    Await(ServerCombatManager::SimulateCatchRetry(record, 3));
    EXPECT_EQ(_requests.back().Body, R"({"CatchUid":"c1","CatcherTypeId":3})");
    // The reply says rarity 1, but catcher type 3 makes the ball 3. Success still comes from the
    // reply.
    EXPECT_EQ(record->SCatch->BallRarity, 3);
    EXPECT_TRUE(record->GetAction(1)->CatchSuccess);
}

// Counting starts at 0, so the counts up to 4 may retry and 5 may not. Asking the price for 5 must
// still give one instead of running off the table.
TEST_F(BattleRulesTest, RetriesPastTheTableKeepItsLastPrice) {
    EXPECT_EQ(ServerCombatManager::GetCatchRetryCost(0)->ToServerString(), "1:5:1");
    EXPECT_TRUE(ServerCombatManager::CanRetry(4));
    EXPECT_FALSE(ServerCombatManager::CanRetry(5));
    EXPECT_EQ(ServerCombatManager::GetCatchRetryCost(5)->ToServerString(), "1:2:40");
}

/// The health that a viewer of the steps is left with.
int ReplayHealth(const BattleRecord& record, const BattlePet& pet) {
    int health = pet.MaxHealth();
    for (const auto& step : record.Steps) {
        // A normal attack names its striker in IsPlayer, so the pet struck is the other one. The
        // remaining steps name their pet by TargetPetIndex.
        const bool isStruck = step->ActionType == ActionType::DoNormalAttack && step->IsPlayer != record.IsPlayer(pet);
        if (!isStruck && step->TargetPetIndex != pet.PetIndex()) continue;
        // Clamping at each step matters: 10 health, a hit of 15 and a heal of 1 must end at 1,
        // where a plain sum would give -4 and lose the heal.
        health = std::clamp(health - step->DamageValue + step->HealValue, 0, pet.MaxHealth());
    }
    return health;
}

TEST_F(BattleRulesTest, AHundredThousandFightsEndInTimeAsTheirStepsTell) {
    // Seeded generators replace the scripted one, so a fight that fails comes up again at the same
    // number.
    Random& random = World::Provide<Random>(std::make_shared<Random>(2024));
    World::Provide<ListRandom>(std::make_shared<ListRandom>(2025));
    std::vector<Ref<InstancePet>> pets;
    for (const auto* species : DPet::All()) {
        for (const int level : {1, PetRules::MaxLevel(species->IGrowthId())}) {
            pets.push_back(InstanceResourceFactory::CreatePet(species->IPetId(), level));
        }
    }

    for (int fight = 0; fight < 100'000; ++fight) {
        const auto record = MakeRef<BattleRecord>();
        // The player's side goes through the list in turn while the foe is picked at random. Each
        // fight wraps its pets in new BattlePets, but the InstancePets beneath are reused.
        record->BattlePetPlayer = MakeRef<BattlePet>(pets[fight % pets.size()], BattlePet::kPlayerIndex);
        record->BattlePetOpponent = MakeRef<BattlePet>(random.Pick(pets), BattlePet::kOpponentIndex);
        ServerCombatManager::SimulateBattle(record).Result();

        const BattlePet &player = *record->BattlePetPlayer, &opponent = *record->BattlePetOpponent;
        ASSERT_TRUE(record->TurnCount >= 1 && record->TurnCount <= ServerCombatManager::MaxTurnCount) << Tell(*record);
        // The foe's death alone is not enough: with both down, or at the turn limit, the player
        // has lost.
        ASSERT_EQ(record->PlayerWon, opponent.IsDead() && !player.IsDead()) << Tell(*record);
        // A change of health that no step records makes the replay end on a different number.
        ASSERT_EQ(player.Health(), ReplayHealth(*record, player)) << Tell(*record);
        ASSERT_EQ(opponent.Health(), ReplayHealth(*record, opponent)) << Tell(*record);
    }
}

}  // namespace
}  // namespace Zorvala
