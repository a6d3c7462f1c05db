/*
 * Checks pets, monsters, fused pets and albums against table rows, and the upgrade and evolution
 * calls against queued server answers. The first tests build their objects directly and compare
 * statistics and skills as plain lists. The later ones load a player by snapshot, queue the
 * answers in the exact order in which requests will use them, and then count the requests sent.
 * What a listener sees at the moment of an event shows which changes came before it.
 */
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/ModelTest.h"
#include "Schema/PetRules.h"
#include "Schema/Tables/DMonster.h"

namespace Zorvala {
namespace {

// The expected lists depend on the order in which Stats() yields its entries, so a change of that
// order breaks the tests that use this.
std::vector<int> StatsOf(const PetStats& stats) {
    std::vector<int> values;
    for (const auto& [type, stat] : stats.Stats()) values.push_back(stat.Value);
    return values;
}

std::vector<int> SkillsOf(const SkillSlots& pet) {
    std::vector<int> ids;
    for (const auto& skill : pet.GetAllSkills()) ids.push_back(skill->SkillId());
    return ids;
}

PetFusionData PartSet(const std::vector<PetFusionProp>& parts) {
    PetFusionData data;
    for (const auto& part : parts) data.Props[std::to_string(part.SlotId)] = part;
    return data;
}

class PetsTest : public ModelTest {
protected:
    /// Two of the first album's pets are at their top level, and a third is one paid level below it.
    static Ref<InstancePet> PetBeforeItsLastLevel() {
        // The 7200 held is exactly the price of the step from level 5 to 6, and _lastLevel answers
        // with nothing left of it.
        TakeSnapshot(R"("Items":{"1":7200},"Gachas":{"1":{"Level":1}},
                        "Pets":{"101":{"Level":5,"IsAlive":true},"102":{"Level":6},"103":{"Level":6}})");
        return Pets().GetPet(101);
    }
    static std::string MachineAt(int level) {
        return WithSnapshot(Format(R"("Gachas":{{"1":{{"Level":{0}}}}})", level));
    }

    const std::string _lastLevel = WithSnapshot(R"("Items":{"1":0},"Pets":{"101":{"Level":6,"IsAlive":true}})");
};

TEST_F(PetsTest, CombatPowerRoundsAnOddAttackToEven) {
    // Attack counts one and a half times and the last value three times: 100 + 10.5 + 5 + 12. The
    // half goes to the even number, so 10.5 becomes 10 here, while 13.5 becomes 14 in the next
    // line.
    EXPECT_EQ(PetRules::CombatPower(100, 7, 5, 4), 127);
    EXPECT_EQ(PetRules::CombatPower(100, 9, 5, 4), 131);

    const auto pet = InstanceResourceFactory::CreatePet(101, 2);
    EXPECT_EQ(StatsOf(*pet->PetStats()), (std::vector{650, 207, 53, 15}));
    EXPECT_EQ(pet->GetCombatPower(), 650 + 310 + 53 + 45);
}

TEST_F(PetsTest, ALevelCostsWhatItsOwnRowSaysAndAPreviewKeepsItsStatistics) {
    const auto pet = InstanceResourceFactory::CreatePet(101, 4);
    EXPECT_EQ(Tell(pet->UpgradeItemCosts()), "1:1:5400");
    // Two paid steps remain from level 4, to 5 and to 6. The first equals the price asked above.
    EXPECT_EQ(pet->GetAllUpgradableCosts(), (std::vector{5400, 7200}));

    pet->LocalSetMaxLevel();
    EXPECT_EQ(pet->PetStats()->GetStats(StatType::Health), 810);
    EXPECT_TRUE(pet->UpgradeItemCosts().empty());
    EXPECT_TRUE(pet->CanTransmute());
    // Being at the top level also requires owning the pet, although the cost and the transmutation
    // already treat it as being there.
    EXPECT_FALSE(pet->IsMaxLevel()) << "It is not owned";
    EXPECT_EQ(InstanceMonster::FromPet(pet)->CurrentLevel(), 1);
}

TEST_F(PetsTest, AMonsterRowReplacesStatisticsAndSkillsOneByOne) {
    const auto* row = DMonster::GetEntityByKeyMonsterId(1002);
    Database::SetValue(row, "IPetId", 101);
    // A zero leaves the pet's own attack in place, so 258 is expected below rather than 0.
    Database::SetValue(row, "IStatsAttack", 0);
    Database::SetValue(row, "ISkill2", std::vector{407, 50});
    // An id of 0 adds no skill, and neither does the next row's entry of three numbers. Only 407
    // joins the pet's first skill, and its 50 turns up as the chance in the condition.
    Database::SetValue(row, "ISkill3", std::vector{0, 100});
    Database::SetValue(row, "ISkill4", std::vector{401, 50, 1});

    const auto monster = InstanceMonster::Create(1002);
    EXPECT_EQ(StatsOf(*monster->PetStats()), (std::vector{899, 258, 75, 15}));
    EXPECT_EQ(SkillsOf(*monster), (std::vector{101, 407}));
    EXPECT_EQ(monster->Skill1()->SkillEffectsName(), "Hit for 150% of Attack\n15% chance to inflict Burn");
    EXPECT_EQ(monster->Skill2()->SkillEffectsName(), "30% chance to lower the foe's Attack by 1");
    EXPECT_EQ(monster->Skill2()->SkillConditionName(), "50% chance before defending");
}

TEST_F(PetsTest, AFusedPetsPartsFromOtherBodiesSetItsStars) {
    // The face and the hat are worth 3 points each; the tail, from the pet's own body, nothing.
    const auto data = PartSet({{6, 1, 1}, {5, 3, 1}, {2, 3, 2}, {1, 2, 2}, {4, 1, 3}});
    // Parts keep the order in which they were given. The name strings together the last two
    // numbers of each part: 11, 31, 32, 22, 13.
    EXPECT_EQ(data.Uid(), "6:1:1|5:3:1|2:3:2|1:2:2|4:1:3");
    EXPECT_EQ(data.Name(), "Ai 1131322213");
    EXPECT_EQ(data.TierPoints(), 6);
    EXPECT_EQ(data.Rarity(), Rarity::Epic);
    // Slot 2 holds 3 and 2, and both appear in the middle of the address. Slot 5 gives 3 and 1 in
    // the same way.
    EXPECT_EQ(data.GetSpriteAddress(PetFusionSlotType::Face), "face_1_3_2_1");
    EXPECT_EQ(data.GetSpriteAddress(PetFusionSlotType::BodyAcc), "bodyacc_1_3_1_1");

    const auto fused = MakeRef<InstancePetFusion>(data);
    EXPECT_EQ(StatsOf(*fused->PetStats()), (std::vector{4320, 1150 + 103, 362 + 36, 21 + 3}));
    EXPECT_EQ(SkillsOf(*fused), (std::vector{102, 302, 402, 203})) << "Of equals, the later part gives its skill";

    // Wrapped as an ordinary pet, the fused one loses the added amounts, such as the 103 on 1150,
    // and its fourth skill.
    const auto fighter = MakeRef<InstancePet>(fused);
    EXPECT_EQ(StatsOf(*fighter->PetStats()), (std::vector{4320, 1150, 362, 21}));
    EXPECT_EQ(SkillsOf(*fighter), (std::vector{102, 302, 402}));
    EXPECT_EQ(fighter->Element(), Element::Water);
}

TEST_F(PetsTest, AnAlbumIsClaimableOnceCompleteAndItsMachineHeld) {
    TakeSnapshot(
        R"("Pets":{"101":{"Level":1},"102":{"Level":1},"103":{"Level":1},"104":{"Level":1},"105":{"Level":1}})");
    // The album is built once and asked again after each snapshot, so it must read the player's
    // holdings each time instead of keeping them.
    const auto album = MakeRef<InstancePetAlbum>(1);
    EXPECT_TRUE(album->Completed() && album->Locked() && !album->CanClaim());
    TakeSnapshot(R"("Gachas":{"1":{"Level":1}})");
    EXPECT_TRUE(album->CanClaim());
    TakeSnapshot(R"("UnlockedAlbums":[1])");
    EXPECT_TRUE(album->Claimed() && !album->CanClaim());
}

TEST_F(PetsTest, TheLastLevelRaisesTheMachineBeforeItIsAnnounced) {
    const auto pet = PetBeforeItsLastLevel();
    // Lets the save that follows the snapshot's machine go out first, or it would take the pet's
    // answer.
    Frames(2);
    int levelAnnounced = 0;
    Pets().PetUpgradedEvt.Add([&] { levelAnnounced = Machines().CurrentActive()->CurrentLevel(); });
    // Each map of machines also saves the active machine, which takes an answer of its own.
    _answers = {_lastLevel, MachineAt(2), kOk, MachineAt(3), kOk, MachineAt(4)};

    EXPECT_TRUE(Await(Pets().ApiUpgradePet(pet)).IsSuccess());
    // The event waits for the whole chain of machine levels, 1 to 4, so listeners never see a
    // level in between.
    EXPECT_EQ(levelAnnounced, 4);
    EXPECT_EQ(RequestsTo("/gacha/1/upgrade"), 3);
    // At the top level the call fails before anything is sent, so the count of level requests
    // stays at 1.
    EXPECT_FALSE(Await(Pets().ApiUpgradePet(pet)).IsSuccess());
    EXPECT_EQ(RequestsTo("/pet/101/level"), 1);
}

TEST_F(PetsTest, TheMachineIsNotAskedAgainAfterAnUpgradeThatDidNothing) {
    // Going on depends on the machine's level having risen, not on the answer's success. Without
    // that check an answer of success that changes nothing would be asked for again and again. The
    // pet's own upgrade still counts as successful.
    for (const char* answer : {kFailure, kOk}) {
        const auto pet = PetBeforeItsLastLevel();
        Frames(2);
        // Both rounds share one list of requests, so the first round's must go before counting.
        _requests.clear();
        _answers = {_lastLevel};
        _usualResponse.Body = answer;
        EXPECT_TRUE(Await(Pets().ApiUpgradePet(pet)).IsSuccess());
        EXPECT_EQ(RequestsTo("/gacha/1/upgrade"), 1);
    }
}

TEST_F(PetsTest, AnEvolvedPetLeavesOnlyOnceTheServerAgrees) {
    TakeSnapshot(R"("Items":{"1":100000},"PetEvolveMaterials":{"1":10},"Pets":{"6":{"Level":6}})");
    const auto pet = Pets().GetPet(6);
    // This refusal comes from the server, as the count of two requests at the end shows, and the
    // pet must still be owned after it.
    EXPECT_FALSE(Await(Pets().ApiEvolvePet(pet)).IsSuccess());
    EXPECT_TRUE(Pets().GetPet(6)->Owned());

    bool goneWhenAnnounced = false;
    Pets().PetEvolvedEvt.Add([&] { goneWhenAnnounced = !Pets().GetPet(6)->Owned(); });
    // The answer names only the new pet and is silent about pet 6, so the client itself has to
    // remove the old one, and do so before the event.
    _answers = {WithSnapshot(R"("Pets":{"11":{"Level":1}})")};
    EXPECT_EQ(Await(Pets().ApiEvolvePet(pet)).Data.second, Pets().GetPet(11));
    EXPECT_TRUE(goneWhenAnnounced);
    EXPECT_EQ(RequestsTo("/pet/6/evolve"), 2);
}

}  // namespace
}  // namespace Zorvala
