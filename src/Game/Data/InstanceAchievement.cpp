/*
 * Joins an achievement's table row, looked up by id at each read, with the quest record last given
 * by the server. The row supplies the target, category and rewards, the record the progress and
 * the claim. Claim state and progress then fold into one integer by which a list can be ordered.
 */
#include "Game/Data/InstanceAchievement.h"

#include <limits>

#include "Base/Math.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/RequireRow.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Schema/Tables/DAchievement.h"

namespace Zorvala {

namespace {

constexpr float kSortSteps = 10000;

}  // namespace

const DAchievement* InstanceAchievement::DAchievement() const {
    return DAchievement::GetEntityByKeyAchievementId(_achievementId);
}

const DAchievement* InstanceAchievement::Row() const {
    return RequireRow(DAchievement(), "Achievement", _achievementId);
}

AchievementType InstanceAchievement::AchievementType() const {
    return Row()->IAchievementType();
}

AchievementCategory InstanceAchievement::AchievementCategory() const {
    return Row()->IAchievementCategory();
}

std::string InstanceAchievement::BannerAddress() const {
    return Row()->GetSBannerAssetAddress();
}

ResourceList InstanceAchievement::Rewards() const {
    return InstanceResourceFactory::ParseResources(Row()->RRewards());
}

// Only the daily dungeon category depends on a feature; an achievement of another category counts
// as unlocked.
bool InstanceAchievement::IsUnlocked() const {
    return AchievementCategory() != AchievementCategory::PlayDailyDungeon ||
           FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::DailyDungeonGold);
}

int InstanceAchievement::TotalProgress() const {
    return Row()->IProgressionAmount();
}

int InstanceAchievement::CurrentProgress() const {
    // Star quests take their progress from the player's star count and ignore the amount in the
    // record.
    if (AchievementCategory() == AchievementCategory::PetStarCount) return InstancePlayer::CurrentStars();
    return _sUserQuest ? _sUserQuest->P : 0;
}

float InstanceAchievement::NormalisedProgress() const {
    const int total = TotalProgress();
    // A target of 0 would divide by zero, so it counts as complete. InProgress agrees, as 0 < 0 is
    // false.
    return total == 0 ? 1 : static_cast<float>(CurrentProgress()) / static_cast<float>(total);
}

int InstanceAchievement::Sort() const {
    if (CanClaim()) return std::numeric_limits<int>::max();
    if (Claimed()) return std::numeric_limits<int>::min();
    // Progress of 1 out of 3 sorts as 3333, so differences below a ten-thousandth may tie.
    return RoundToInt(NormalisedProgress() * kSortSteps);
}

}  // namespace Zorvala
