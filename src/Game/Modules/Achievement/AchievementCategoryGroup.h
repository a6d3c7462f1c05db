#pragma once

#include <compare>
#include <vector>
#include "Engine/Core/Ref.h"
#include "Schema/Enums.h"

namespace Zorvala {

class InstanceAchievement;

struct SUserQuest;

struct AchievementCategoryGroupKey {
    AchievementCategory Category{};
    int SubCategory = 0;

    auto operator<=>(const AchievementCategoryGroupKey&) const = default;
};

/// The all-time achievements of one category as a ladder of levels, with any one player's progress on it.
class AchievementCategoryGroup : public Object {
public:
    explicit AchievementCategoryGroup(AchievementCategoryGroupKey key);

    /// From level 1 up.
    const std::vector<Ref<InstanceAchievement>>& OrderedList() const { return _achievements; }
    /// The lowest that is in progress, or else the highest; none for a category without achievements.
    Ref<InstanceAchievement> CurrentAchievement() const;
    /// Ignores an achievement of another group.
    void SetUserQuest(int achievementId, const SUserQuest& quest);

    const AchievementCategoryGroupKey Key;

private:
    std::vector<Ref<InstanceAchievement>> _achievements;
};

}  // namespace Zorvala
