/*
 * Builds the ladder of all-time achievements for one key from the DAchievement table, easiest
 * first, and passes a player's quest data on to the matching step.
 */
#include "Game/Modules/Achievement/AchievementCategoryGroup.h"

#include "Game/Data/InstanceAchievement.h"
#include "Schema/Tables/DAchievement.h"

namespace Zorvala {

AchievementCategoryGroup::AchievementCategoryGroup(AchievementCategoryGroupKey key) : Key(key) {
    const auto belongs = [key](const DAchievement* row) {
        return row->IAchievementType() == AchievementType::AllTime && row->IAchievementCategory() == key.Category &&
               row->IValue() == key.SubCategory;
    };
    const auto isEasier = [](const DAchievement* a, const DAchievement* b) {
        return a->IProgressionAmount() < b->IProgressionAmount();
    };
    for (const DAchievement* row : DAchievement::FindEntities(belongs, isEasier)) {
        _achievements.push_back(MakeRef<InstanceAchievement>(row->IAchievementId()));
        // The level is the position after sorting by amount: amounts of 50, 10 and 100 are ordered
        // 10, 50, 100 and get levels 1, 2 and 3. The size is read after the push, so counting
        // starts at 1.
        _achievements.back()->SetLevel(static_cast<int>(_achievements.size()));
    }
}

Ref<InstanceAchievement> AchievementCategoryGroup::CurrentAchievement() const {
    // The list ascends, so the first match is the lowest level.
    for (const Ref<InstanceAchievement>& achievement : _achievements) {
        if (achievement->InProgress()) return achievement;
    }
    return _achievements.empty() ? nullptr : _achievements.back();
}

void AchievementCategoryGroup::SetUserQuest(int achievementId, const SUserQuest& quest) {
    for (const Ref<InstanceAchievement>& achievement : _achievements) {
        if (achievement->AchievementId() == achievementId) achievement->UpdateData(quest);
    }
}

}  // namespace Zorvala
