#pragma once

#include "Backend/Call.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"

/// Owning, levelling and repairing capsule machines, and the bosses between them.
namespace Zorvala::Backend::Machines {

constexpr int kFirstId = 1;
constexpr int kLotteryId = 1000000;

/// The owned machine that is furthest along the chain.
const DGachapon& Highest(const Player& player);
/// Refuses the request when the player does not own the machine.
const DGachaponGrowth& LevelRow(const Player& player, int machineId);
const std::vector<int>& AlbumPets(const DGachapon& machine);
/// The boss that the player may fight now, or 0.
int WaitingBoss(const Player& player);

void Give(Play& play, int machineId);
/// Records the victory and opens what the boss guarded.
void DefeatBoss(Play& play, int bossId);

OrderedMap<std::string, SUserGacha> Owned(Play& play);
void Unlock(Play& play, int machineId);
/// A machine gains one level for each of its pets at top level. The level-up mends its lives.
std::vector<SRewardDisplay> Upgrade(Play& play, int machineId);
void Repair(Play& play);

}  // namespace Zorvala::Backend::Machines
