/*
 * Leads a player along a chain of machines, each naming the one before it as its requirement.
 * Upgrade raises a machine level by level, checked against bosses, pets and cost; after the last
 * level a boss may guard the next machine. WaitingBoss finds the boss in the way, and DefeatBoss
 * records the victory and opens what follows. New machines are added through Give, whether they
 * come from a boss, from Unlock or as a reward. Repair sells back lost lives.
 */
#include "Backend/Rules/Machines.h"

#include "Backend/Rules/Exchange.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala::Backend::Machines {
namespace {

// Null after the last level, which is how the other methods recognise a finished machine. An
// unowned machine is refused by LevelRow.
const DGachaponGrowth* NextLevelRow(const Player& player, int machineId) {
    const DGachaponGrowth& current = LevelRow(player, machineId);
    return DGachaponGrowth::GetEntityByKeyGrowth(current.IGrowthId(), current.ILevel() + 1);
}

// Searches the chain backwards: the successor is the machine that requires this one. Null at the
// end of the chain.
const DGachapon* Successor(const DGachapon& machine) {
    return DGachapon::GetEntityByKeyUnlockGachaponIdRequirement(machine.IGachaponId());
}

// Boss id 0 means that nothing stands guard.
bool IsOutOfTheWay(const Player& player, int bossId) {
    return bossId == 0 || player.DefeatedBosses.contains(bossId);
}

bool PetsAllow(const Player& player, int machineId, int level) {
    const auto& album = AlbumPets(*DGachapon::GetEntityByKeyGachaponId(machineId));
    // Level 1 needs no pet at top level, level 2 needs one and level 4 needs three.
    return std::ranges::count_if(album, [&](int petId) { return Pets::IsAtTopLevel(player, petId); }) + 1 >= level;
}

// Changes nothing; whether the player can pay is left to ApplyUpgrade.
const DGachaponGrowth& CheckUpgrade(const Player& player, int machineId) {
    const DGachaponGrowth& next = Found(NextLevelRow(player, machineId), "Already Max Level");
    Require(IsOutOfTheWay(player, next.IMiniBossPetId()), "A boss guards the machine's next level.");
    Require(PetsAllow(player, machineId, next.ILevel()),
            "Raise another of this machine's pets to its top level first.");
    return next;
}

std::vector<SRewardDisplay> ApplyUpgrade(Play& play, int machineId, const DGachaponGrowth& next) {
    // Stands first because it can refuse: an unpaid upgrade must not change the level or the
    // lives.
    Holdings::Pay(play.Me, next.RUpgradeCost());
    play.Me.Machines[machineId].Level = next.ILevel();
    play.Me.Lives = Standing::Config(GlobalConfigType::MaxLife);
    Quests::Count(play.Me, AchievementCategory::GachaponLevelUp);
    return Holdings::Grant(play, next.RUpgradeRewards());
}

}  // namespace

const DGachapon& Highest(const Player& player) {
    // The starting point for a player without machines, so the result may be one that is not
    // owned; LevelRow then refuses it.
    const DGachapon* highest = DGachapon::GetEntityByKeyGachaponId(kFirstId);
    for (const auto& [id, state] : player.Machines) {
        const DGachapon* machine = DGachapon::GetEntityByKeyGachaponId(id);
        // Compares requirements and not the machines' own ids, so a large id such as kLotteryId
        // does not by itself count as progress.
        if (machine->IUnlockGachaponIdRequirement() > highest->IUnlockGachaponIdRequirement()) highest = machine;
    }
    return *highest;
}

const DGachaponGrowth& LevelRow(const Player& player, int machineId) {
    const SUserGacha& state = Found(FindAt(player.Machines, machineId), "You do not own that machine.");
    return *DGachaponGrowth::GetEntityByKeyGrowth(DGachapon::GetEntityByKeyGachaponId(machineId)->IGrowthId(),
                                                  state.Level);
}

const std::vector<int>& AlbumPets(const DGachapon& machine) {
    return DPetAlbum::GetEntityByKeyPetAlbumId(machine.IPetAlbumId())->SPetIds();
}

int WaitingBoss(const Player& player) {
    const DGachapon& machine = Highest(player);
    const DGachaponGrowth* nextLevel = NextLevelRow(player, machine.IGachaponId());
    const DGachapon* nextMachine = Successor(machine);
    // While levels remain, the next level's boss counts; after that the next machine's; at the end
    // of the chain there is none.
    const int bossId = nextLevel ? nextLevel->IMiniBossPetId() : nextMachine ? nextMachine->IUnlockBossPetId() : 0;
    return IsOutOfTheWay(player, bossId) ? 0 : bossId;
}

void Give(Play& play, int machineId) {
    Require(DGachapon::GetEntityByKeyGachaponId(machineId), "There is no such machine.");
    // An owned machine keeps its level, and the early return saves its exchange slots from being
    // added again.
    if (!play.Me.Machines.try_emplace(machineId, SUserGacha{.Level = 1}).second) return;
    Exchange::AddNewSlots(play);
}

void DefeatBoss(Play& play, int bossId) {
    play.Me.DefeatedBosses.insert(bossId);
    const DGachapon& machine = Highest(play.Me);
    const int machineId = machine.IGachaponId();
    const DGachaponGrowth* guarded = NextLevelRow(play.Me, machineId);
    // No level left means that the boss guarded the next machine. The successor is not checked for
    // null, so bossId must be the one that WaitingBoss names.
    if (!guarded) return Give(play, Successor(machine)->IGachaponId());

    // The client asks for a machine's level only after a pet's, and there may be no pet left to raise.
    if (guarded->RUpgradeCost().empty() && PetsAllow(play.Me, machineId, guarded->ILevel())) {
        // Only a free level is applied here; one with a cost waits for Upgrade.
        ApplyUpgrade(play, machineId, *guarded);
    }
}

OrderedMap<std::string, SUserGacha> Owned(Play& play) {
    return WithTextKeys<SUserGacha>(play.Me.Machines);
}

void Unlock(Play& play, int machineId) {
    const DGachapon& machine = Found(DGachapon::GetEntityByKeyGachaponId(machineId), "There is no such machine.");
    Require(!play.Me.Machines.contains(machineId), "You own that machine already.");
    const int previousId = machine.IUnlockGachaponIdRequirement();
    // Ownership is tested first, since NextLevelRow would refuse an unowned machine with a
    // different message.
    Require(play.Me.Machines.contains(previousId) && !NextLevelRow(play.Me, previousId) &&
                IsOutOfTheWay(play.Me, machine.IUnlockBossPetId()),
            "Finish the machine before it and beat its boss first.");
    Give(play, machineId);
}

std::vector<SRewardDisplay> Upgrade(Play& play, int machineId) {
    return ApplyUpgrade(play, machineId, CheckUpgrade(play.Me, machineId));
}

void Repair(Play& play) {
    const int missing = Standing::Config(GlobalConfigType::MaxLife) - play.Me.Lives;
    Require(missing > 0, "Does not need any repair");

    const DGachaponGrowth& level = LevelRow(play.Me, Highest(play.Me).IGachaponId());
    ResourceAmount cost = ResourceText::Parse(level.RRepairCostPerLife()).value();
    // Held at 100 percent, because a larger discount would make the cost negative and Pay would
    // then add to the stack.
    const int discount = std::min(100, Standing::StarBonus(play.Me, StarMilestoneType::ReduceRepairCost));
    // Five missing lives at 20 each cost 100, or 90 with a discount of 10 percent.
    cost.Quantity = Standing::PlusPercent(cost.Quantity * missing, -discount);
    Holdings::Pay(play.Me, {cost});
    play.Me.Lives += missing;
}

}  // namespace Zorvala::Backend::Machines
