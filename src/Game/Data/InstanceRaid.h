#pragma once

#include "Game/Data/InstanceMonster.h"
#include "Schema/Wire/Battle.h"

namespace Zorvala {

class DRaid;
class DRaidLevel;

/// One raid: the days it is open, what entering costs, and its levels.
class InstanceRaid : public Object {
public:
    InstanceRaid(int raidId, int unlockedLevel, int lastAttemptedLevel)
        : _record(raidId, unlockedLevel, lastAttemptedLevel) {}
    explicit InstanceRaid(Zorvala::SRaid record) : _record(std::move(record)) {}

    void ApplyData(Zorvala::SRaid record) { _record = std::move(record); }
    void LocalSetUnlockedLevel(int level) { _record.UnlockedLevel = level; }
    void LocalSetLastAttemptedLevel(int level) { _record.LastAttemptedLevel = level; }

    const Zorvala::SRaid& SRaid() const { return _record; }
    const Zorvala::DRaid* DRaid() const;
    int UnlockedLevel() const { return _record.UnlockedLevel; }
    int LastAttemptedLevel() const { return _record.LastAttemptedLevel; }
    const DRaidLevel* UnlockedDRaidLevel() const;

    /// The opponent of the unlocked level.
    Ref<InstanceMonster> Monster() const { return GetMonsterForLevel(UnlockedLevel()); }
    /// These two throw for a level that the raid does not have.
    Ref<InstanceMonster> GetMonsterForLevel(int level) const;
    ResourceList GetRewardsForLevel(int level) const;

    /// Each may be none.
    Ref<InstanceResource> StandardCost() const;
    Ref<InstanceResource> PremiumCost() const;
    /// The standard cost on an open day when the player can pay it, otherwise the premium cost if there is one.
    Ref<InstanceResource> Cost() const;
    /// By the server's day of the week.
    bool IsOpen() const;

private:
    const Zorvala::DRaid* Row() const;
    const DRaidLevel* LevelRow(int level) const;

    Zorvala::SRaid _record;
};

}  // namespace Zorvala
