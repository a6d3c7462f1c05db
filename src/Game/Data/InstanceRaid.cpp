/*
 * Answers what a raid costs, whether it is open and what each level holds, looking the table rows
 * up again on each call. Methods that read a row's columns get it through RequireRow, while DRaid
 * and UnlockedDRaidLevel hand on the plain lookup.
 */
#include "Game/Data/InstanceRaid.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/RequireRow.h"
#include "Game/Server/DateTimeManager.h"
#include "Schema/Tables/DRaid.h"
#include "Schema/Tables/DRaidLevel.h"

namespace Zorvala {

const DRaid* InstanceRaid::DRaid() const {
    return DRaid::GetEntityByKeyRaidId(_record.RaidId);
}

const DRaid* InstanceRaid::Row() const {
    return RequireRow(DRaid(), "Raid", _record.RaidId);
}

const DRaidLevel* InstanceRaid::UnlockedDRaidLevel() const {
    return DRaidLevel::GetEntityByKeyRaidLevelId(_record.RaidId, UnlockedLevel());
}

// The key is the pair of raid and level, so level 3 of two raids means two different rows.
const DRaidLevel* InstanceRaid::LevelRow(int level) const {
    return RequireRow(DRaidLevel::GetEntityByKeyRaidLevelId(_record.RaidId, level), "RaidLevel", level);
}

Ref<InstanceMonster> InstanceRaid::GetMonsterForLevel(int level) const {
    return InstanceMonster::Create(LevelRow(level)->IMonsterId());
}

ResourceList InstanceRaid::GetRewardsForLevel(int level) const {
    return InstanceResourceFactory::ParseResources(LevelRow(level)->RRewards());
}

Ref<InstanceResource> InstanceRaid::StandardCost() const {
    return InstanceResourceFactory::ParseResource(Row()->RStandardCost());
}

Ref<InstanceResource> InstanceRaid::PremiumCost() const {
    return InstanceResourceFactory::ParseResource(Row()->RPremiumCost());
}

// The standard price applies only when the raid is open today and the player can pay it. Otherwise
// the premium price is returned, or, where there is none, the standard one even though it cannot
// be used now.
Ref<InstanceResource> InstanceRaid::Cost() const {
    auto standard = StandardCost();
    if (standard && ZorvalaResourceManager::Instance().HasSufficientResource(standard) && IsOpen()) return standard;
    const auto premium = PremiumCost();
    return premium ? premium : standard;
}

bool InstanceRaid::IsOpen() const {
    // Today is the server's weekday, not the device's. A raid with an empty day list is never
    // open.
    const int today = static_cast<int>(DateTimeManager::Instance().GetServerTimestamp().DayOfWeek());
    return std::ranges::count(Row()->SDays(), today) > 0;
}

}  // namespace Zorvala
