/*
 * Combines a daily dungeon's table row with the player's optional record. Levels are mission rows
 * found through the row's mission group, while keys and the unlocking gachapon are counted in the
 * player's resources, not in the record. A dungeon made from an id alone has no record, and the
 * progress getters then use defaults.
 */
#include "Game/Data/InstanceDungeon.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DDailyDungeon.h"
#include "Schema/Tables/DMission.h"

namespace Zorvala {

void InstanceDungeon::UpdateData(const SDailyDungeon& record) {
    // Goes first because it throws for an unknown id; the old record and row then stay together
    // unchanged.
    ApplyData(record.DungeonId);
    _record = record;
}

void InstanceDungeon::ApplyData(int dungeonId) {
    _row = RequireRow(DDailyDungeon::GetEntityByKeyDailyDungeonId(dungeonId), "DailyDungeon", dungeonId);
}

int InstanceDungeon::DungeonId() const {
    return _row->IDailyDungeonId();
}

std::string InstanceDungeon::DungeonName() const {
    return _row->name();
}

std::string InstanceDungeon::BannerImageAddress() const {
    return _row->GetSBannerAssetAddress();
}

std::vector<Color> InstanceDungeon::FrameColors() const {
    return _row->FrameColor();
}

int InstanceDungeon::GachaponIdRequirement() const {
    return _row->IGachaponIdRequirement();
}

bool InstanceDungeon::IsUnlocked() const {
    // Owning a single gachapon of the required id is enough.
    return GachaponInventory::Instance().HasSufficientResource(GachaponIdRequirement(), 1);
}

int InstanceDungeon::TotalLevel() const {
    // Stays 0 when the mission group has no rows. The highest level number is taken, not the
    // number of rows.
    int highest = 0;
    for (const auto* level : DMission::GetEntitiesByKeyMissionGroupId(_row->IMissionGroupId())) {
        highest = std::max(highest, level->ILevel());
    }
    return highest;
}

int InstanceDungeon::UnlockedLevel() const {
    // One past the last cleared level, capped at the top. With 10 levels, clearing 4 gives 5, and
    // clearing 10 gives min(10, 9) + 1 = 10.
    return std::min(LastClearedLevel(), TotalLevel() - 1) + 1;
}

Ref<InstanceResource> InstanceDungeon::KeyCost() const {
    return InstanceResourceFactory::CreateDailyDungeonKey(_row->IKeyId(), 1);
}

int64_t InstanceDungeon::CurrentKeyCount() const {
    return ZorvalaResourceManager::Instance().GetResourceQuantity(ResourceType::DailyDungeonKey, _row->IKeyId());
}

int InstanceDungeon::MaxKeyCount() const {
    return _row->IKeyRefillCount();
}

int InstanceDungeon::MaxAdsCount() const {
    return _row->IAdsCount();
}

ResourceList InstanceDungeon::GetRewardsForLevel(int level) const {
    return InstanceResourceFactory::ParseResources(LevelRow(level)->RRewards());
}

Ref<InstanceMonster> InstanceDungeon::GetMonsterForLevel(int level) const {
    return InstanceMonster::Create(LevelRow(level)->IMonsterId());
}

const DMission* InstanceDungeon::LevelRow(int level) const {
    // The error for a missing row names the level, not the mission group.
    return RequireRow(DMission::GetEntityByKeyMissionGroupIdLevel(_row->IMissionGroupId(), level), "Mission", level);
}

}  // namespace Zorvala
