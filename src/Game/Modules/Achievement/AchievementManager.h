#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Data/RewardDisplay.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Server/ApiResponse.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class DStarMilestone;
class InstanceAchievement;
class InstancePetAlbum;
class InstanceStarProgress;

using AchievementList = std::vector<Ref<InstanceAchievement>>;

/// The client's copy of the daily tasks, all-time achievements and star quests. Lists keep the order of arrival.
class AchievementManager : public BaseManager<AchievementManager> {
public:
    /// Carries the id of an achievement that was claimed on its own.
    Event<int> AchievementClaimedEvt;
    Event<> AchievementsUpdatedEvt;

    void UpdateAchievements(const OrderedMap<std::string, SUserQuest>& quests);
    void UpdateAchievements(const SUserQuestResult& result);
    void Clear();

    bool HasUnClaimedDailyTasks() const;
    bool HasUnClaimedAllTime() const { return !GetClaimableAllTimeAchievements().empty(); }
    /// Without the daily milestones, and without the trial tasks while trials are locked.
    AchievementList GetDailyAchievements() const;
    AchievementList GetDailyMilestones() const;
    AchievementList GetAllTimeAchievements() const;
    AchievementList GetClaimableAllTimeAchievements() const;

    /// The smallest target first.
    AchievementList GetAllClaimableStarQuestAchievements() const;
    /// The furthest quest of the chain that the player has; none without star quests.
    Ref<InstanceAchievement> GetLatestUnlockStarQuest() const;
    bool HasUnclaimedStarQuestCompletion() const;
    /// Up to `count` quests after, or before, the latest one, the nearest first.
    AchievementList GetNextUnlockStarQuest(int count) const;
    AchievementList GetPrevUnlockStarQuest(int count) const;

    /// None stands for every type.
    std::vector<Ref<InstancePetAlbum>> GetClaimablePetAlbums(PetAlbumType albumType) const;
    bool HasUnclaimedPetAlbumCompletion(PetAlbumType albumType) const;

    /// The milestone that this many stars are heading for, or the last one.
    const DStarMilestone* GetMilestoneByProgress(int starCount) const;
    int GetCurrentMilestoneTotal() const;
    /// The level of that milestone; 0 without milestones.
    int GetCurrentMilestoneLevell() const;
    std::vector<Ref<InstanceStarProgress>> GetAllStarProgress() const;

    /// The star total from which the presentation after a roll starts.
    int CachedStarTotal() const { return _cachedStarTotal; }
    void CacheStarTotal();
    void CacheStarTotal(int value) { _cachedStarTotal = value; }

    /// Each shows what a roll's stars have brought, page by page, with the machine paused.
    Task<> ShowCompletedStarMilestone();
    Task<> ShowCompletedStarQuest();

    /// Leads the player to where the achievement can be advanced.
    void GoTo(Ref<InstanceAchievement> achievement);
    /// Shows nothing; presenting the rewards is left to the caller. Claims are sent one after another.
    Task<ApiResponse<RewardDisplayList>> ApiClaimAchievement(Ref<InstanceAchievement> achievement);
    Task<> ClaimAllClaimableStarQuest();

private:
    AchievementList OfType(AchievementType type) const;
    /// The milestone that the player's stars are heading for.
    const DStarMilestone* CurrentMilestone() const;

    OrderedMap<int, Ref<InstanceAchievement>> _allAchievements;
    int _cachedStarTotal = 0;
    /// Ends when the last claim asked for has ended.
    Task<> _claimsDone;
};

}  // namespace Zorvala
