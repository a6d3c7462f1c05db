/*
 * Checks how the held machines answer after server snapshots and edits to their growth, pool and
 * group rows: which boss comes next, what a level costs, whether a roll is possible and what may
 * drop. The usual path is to change cells first, then load machine 1 through a snapshot, and then
 * ask that machine or the shared inventory. Later snapshots change the same player, so the order
 * of steps within a test matters.
 */
#include "Game/Data/ModelTest.h"
#include "Schema/Tables/DGachaGroup.h"
#include "Schema/Tables/DGachaPool.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {
namespace {

class MachinesTest : public ModelTest {
protected:
    // Holds machine 1 at the given level. A reference from an earlier call follows later
    // snapshots, so tests go on asking the first one.
    static Ref<InstanceGachapon> FirstMachineAt(int level) {
        TakeSnapshot(Format(R"("Gachas":{{"1":{{"Level":{0}}}}})", level));
        return Machines().GetResourceByTypeId(1);
    }
    static void SetCell(int level, const char* column, Cell value) {
        Database::SetValue(DGachaponGrowth::GetEntityByKeyGrowth(1, level), column, std::move(value));
    }
    // Prints the boss as pet, machine and level, with " now" once it can be fought. Without a boss
    // the pet prints as 0.
    static std::string NextBoss() {
        const auto boss = Machines().FindUpcomingBoss();
        return Format("{0} at {1}.{2}{3}", boss.Pet ? boss.Pet->PetId() : 0, boss.GachaponId, boss.Level,
                      Machines().CanFightBoss() ? " now" : "");
    }
};

TEST_F(MachinesTest, BossesComeInOrderAndAreFoughtOneStepBeforeWhatTheyGuard) {
    EXPECT_EQ(NextBoss(), "0 at 0.0");
    // Pet 6 guards level 3, so it is announced at level 1 but can be fought only at level 2, where
    // it also blocks the next level.
    SetCell(3, "IMiniBossPetId", 6);
    FirstMachineAt(1);
    EXPECT_EQ(NextBoss(), "6 at 1.3");
    const auto machine = FirstMachineAt(2);
    EXPECT_EQ(NextBoss(), "6 at 1.3 now");
    EXPECT_EQ(machine->CanLevelUp(), CanLevelUpResult::BossNotDefeated);

    TakeSnapshot(R"("DefeatedBosses":[{"PetId":6}])");
    EXPECT_EQ(NextBoss(), "106 at 2.1");
    EXPECT_EQ(machine->CanLevelUp(), CanLevelUpResult::CanLevel);
    // Level 6 is this machine's last, so the step before machine 2's level 1 is reached here.
    FirstMachineAt(6);
    EXPECT_EQ(NextBoss(), "106 at 2.1 now");
    EXPECT_EQ(machine->CanLevelUp(), CanLevelUpResult::MaxedLevel);
}

TEST_F(MachinesTest, MissingLivesBlockALevelAndAddToItsPrice) {
    // The price of going from level 1 to 2 stands in the row of level 2. Repair adds 4000 to its
    // 1:1 entry, giving 4100, and leaves 1:2 alone.
    SetCell(2, "RUpgradeCost", Texts{"1:1:100", "1:2:1"});
    const auto machine = FirstMachineAt(1);
    EXPECT_FALSE(machine->RepairCost());
    TakeSnapshot(R"("LifePoints":1)");
    EXPECT_EQ(machine->CanLevelUp(), CanLevelUpResult::NeedRepair);
    EXPECT_EQ(Tell(machine->UpgradeAndRepairCost()), "1:1:4100|1:2:1");
}

// The server charges for every life below the maximum, so a life below zero costs as much as it lacks.
TEST_F(MachinesTest, ALifeBelowZeroCountsAsMissingAsTheServerChargesIt) {
    const auto machine = FirstMachineAt(1);
    const int max = Machines().MaxLife();
    TakeSnapshot(Format(R"("LifePoints":{0})", max - 1));
    const int64_t perLife = machine->RepairCost()->Quantity();
    TakeSnapshot(R"("LifePoints":-2)");
    EXPECT_EQ(Machines().MissingLife(), max + 2);
    EXPECT_EQ(machine->RepairCost()->Quantity(), perLife * (max + 2));
}

TEST_F(MachinesTest, WhileThereAreFreeRollsTokensDoNotCount) {
    const auto machine = FirstMachineAt(1);
    TakeSnapshot(R"("Items":{"4":3})");
    EXPECT_TRUE(GachaponInventory::CanRoll(machine, 3));
    EXPECT_FALSE(GachaponInventory::CanRoll(machine, 5));
    EXPECT_FALSE(GachaponInventory::CanRoll(InstanceResourceFactory::CreateGachapon(2, 1), 1));
    // Two free rolls hide the three tokens: three rolls are now refused, though the tokens alone
    // allowed them before.
    TakeSnapshot(R"("FreeRolls":2)");
    EXPECT_TRUE(GachaponInventory::CanRoll(machine, 2));
    EXPECT_FALSE(GachaponInventory::CanRoll(machine, 3));
}

TEST_F(MachinesTest, ARollIsAnnouncedOnlyWhenGrantedAndWithItsNewPity) {
    FirstMachineAt(1);
    TakeSnapshot(R"("Items":{"4":1})");
    // Loading machines also saves the active one, so that request must be gone before the answers
    // below are queued.
    Frames(2);
    std::vector<int> pities;
    Machines().GachaponPityUpdatedEvt.Add(
        [&](Ref<InstanceGachapon> machine) { pities.push_back(machine->CurrentPity()); });
    // There are two answers for three rolls: the roll on machine 2 is refused without a request
    // and uses up none.
    _answers = {kFailure, WithSnapshot(R"("Gachas":{"1":{"Level":1,"PullCount":25}})")};

    EXPECT_FALSE(Await(Machines().ApiRollGachapon("2", 1)).IsSuccess());
    EXPECT_FALSE(Await(Machines().ApiRollGachapon("1", 10)).IsSuccess());
    EXPECT_TRUE(Await(Machines().ApiRollGachapon("1", 10)).IsSuccess());
    EXPECT_EQ(pities, std::vector{25});
    EXPECT_TRUE(Machines().CurrentActive()->IsPityPull());
}

TEST_F(MachinesTest, RatesFollowTheWeightsOfThePoolsAndGroupsThatExist) {
    SetCell(1, "PetGachaPool", std::string("1001:25:1:1"));
    SetCell(1, "ItemGachaPool", std::string("1002:75:1:1"));
    SetCell(1, "MiniGamePool", std::string());
    // Group 987654 does not exist, so its weight of 50 is left out and the shares are 30/40 and
    // 10/40. Each is split over the two readable resources: 0.375 and 0.125.
    Database::SetValue(DGachaPool::GetEntityByKeyGachaPoolId(1001), "SGachaGroups",
                       Texts{"0:987654:50", "0:1005:30", "1:1005:10"});
    Database::SetValue(DGachaGroup::GetEntityByKeyGachaGroupId(1005), "RResources", Texts{"2:101:1", "1:1:5", "bad"});

    const auto machine = FirstMachineAt(1);
    EXPECT_EQ(machine->CurrentPetRates(), 0.25);
    EXPECT_EQ(machine->CurrentMiniGameRates(), 0);
    EXPECT_EQ(machine->GetPetDropRate().Values(), (std::vector{0.375, 0.125}));
    // The two amounts of 1:1:5 merge into 10, while the pet stays listed once for each group.
    EXPECT_EQ(Tell(machine->GetPetDropList(true)), "2:101:1|1:1:10|2:101:1");
    EXPECT_TRUE(machine->GetItemDropList(false, 99).empty());
    SetCell(1, "ILevel", 50);
    EXPECT_TRUE(machine->GetPetDropList(false).empty());
    EXPECT_EQ(_log.TakeErrors(), (Texts{"[InstanceGachapon] Unable to find DGachaponGrowth IGrowthId[1] level[99]",
                                        "[InstanceGachapon] Unable to find DGachaponGrowth IGrowthId[1] level[-1]"}));
}

}  // namespace
}  // namespace Zorvala
