#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Shared.h"

namespace Zorvala {

class DAchievement;

/// One daily task, achievement or star quest, with the player's progress in it.
class InstanceAchievement : public Object {
public:
    explicit InstanceAchievement(int achievementId, std::optional<Zorvala::SUserQuest> record = {})
        : _achievementId(achievementId), _sUserQuest(record) {}

    void UpdateData(const Zorvala::SUserQuest& record) { _sUserQuest = record; }

    int AchievementId() const { return _achievementId; }
    /// Absent until the server has reported this quest.
    const std::optional<Zorvala::SUserQuest>& SUserQuest() const { return _sUserQuest; }
    /// The place within its category, from 1; set by the group that holds it.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }

    /// Null for an unknown id; the reads that need the row then throw.
    const Zorvala::DAchievement* DAchievement() const;
    Zorvala::AchievementType AchievementType() const;
    Zorvala::AchievementCategory AchievementCategory() const;
    std::string BannerAddress() const;
    ResourceList Rewards() const;
    bool IsUnlocked() const;

    int TotalProgress() const;
    int CurrentProgress() const;
    /// Not clamped.
    float NormalisedProgress() const;
    bool Claimed() const { return _sUserQuest && _sUserQuest->Claimed; }
    bool CanClaim() const { return !Claimed() && !InProgress(); }
    bool InProgress() const { return CurrentProgress() < TotalProgress(); }
    /// Highest first: the claimable, then the most advanced, and the claimed last.
    int Sort() const;

private:
    const Zorvala::DAchievement* Row() const;

    int _achievementId;
    std::optional<Zorvala::SUserQuest> _sUserQuest;
    int _level = 0;
};

}  // namespace Zorvala
