/*
 * Builds a fresh group for each category named in the layout, fills it with the profile's quests
 * and hands the lot to the prefab pool, which calls back UpdateComp with a group and its badge.
 */
#include "Game/Modules/Community/ProfileAchievementView.h"

#include "Base/Text.h"
#include "Game/Data/InstanceProfile.h"

namespace Zorvala {

ZORVALA_COMPONENT(ProfileAchievementView);

void ProfileAchievementView::DeclareFields(Fields& fields) {
    SimplePrefabPoolView::DeclareFields(fields);
    fields.Required("achievementCategories", _achievementCategories);
}

void ProfileAchievementView::SetUi(const Ref<InstanceProfile>& instanceProfile) {
    std::vector<Ref<AchievementCategoryGroup>> groups;
    for (const AchievementCategoryGroupKey& key : _achievementCategories) {
        const auto& group = groups.emplace_back(MakeRef<AchievementCategoryGroup>(key));
        for (const auto& [idText, quest] : instanceProfile->Quests()) {
            // Quest ids arrive as text; one that does not parse is skipped. Each group is offered
            // all the others, with no choice by category here.
            if (const auto id = ParseInt(idText)) group->SetUserQuest(*id, quest);
        }
    }
    SetModels(std::move(groups));
}

void ProfileAchievementView::UpdateComp(const Ref<AchievementCategoryGroup>& model,
                                        const Ref<AchievementCategoryIconView>& comp) {
    comp->SetUi(model);
    SimplePrefabPoolView::UpdateComp(model, comp);
}

}  // namespace Zorvala
