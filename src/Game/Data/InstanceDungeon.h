#pragma once

#include "Base/Math.h"
#include "Game/Data/InstanceMonster.h"
#include "Schema/Wire/Battle.h"

namespace Zorvala {

class DDailyDungeon;
class DMission;

/// One daily dungeon and the player's progress in it. Making one that the tables do not know throws.
class InstanceDungeon : public Object {
public:
    explicit InstanceDungeon(const SDailyDungeon& record) { UpdateData(record); }
    explicit InstanceDungeon(int dungeonId) { ApplyData(dungeonId); }

    void UpdateData(const SDailyDungeon& record);
    /// Keeps the record.
    void ApplyData(int dungeonId);

    int DungeonId() const;
    const Zorvala::DDailyDungeon* DDailyDungeon() const { return _row; }
    std::string DungeonName() const;
    std::string BannerImageAddress() const;
    std::vector<Color> FrameColors() const;
    int GachaponIdRequirement() const;
    bool IsUnlocked() const;

    int TotalLevel() const;
    int CompletedCount() const { return _record ? _record->LatestClearLevel : 0; }
    int LastClearedLevel() const { return _record ? _record->LatestClearLevel : 1; }
    /// The highest level that the player may enter.
    int UnlockedLevel() const;
    int LastAttemptedLevel() const { return _record ? std::max(_record->LastAttemptedLevel, 1) : 1; }
    bool CanSweep(int level) const { return LastClearedLevel() >= level; }

    Ref<InstanceResource> KeyCost() const;
    int64_t CurrentKeyCount() const;
    bool HasKey() const { return CurrentKeyCount() > 0; }
    int MaxKeyCount() const;
    /// The ad entries that are left.
    int CurrentAdsCount() const { return _record ? _record->CurrentAdsCount : 0; }
    bool CanWatchAds() const { return CurrentAdsCount() > 0; }
    int MaxAdsCount() const;

    /// These two throw for a level that the dungeon does not have.
    ResourceList GetRewardsForLevel(int level) const;
    Ref<InstanceMonster> GetMonsterForLevel(int level) const;

private:
    const DMission* LevelRow(int level) const;

    std::optional<SDailyDungeon> _record;
    const Zorvala::DDailyDungeon* _row = nullptr;
};

}  // namespace Zorvala
