/*
 * Declares a pooled row of badges whose categories come from the layout while the progress comes
 * from the profile, so the same view can show different categories in different layouts.
 */
#pragma once

#include "Game/Common/Views/AchievementCategoryIconView.h"
#include "Game/Modules/Achievement/AchievementCategoryGroup.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

class InstanceProfile;

/// A badge for each of the layout's achievement categories, with a profile's progress in it.
class ProfileAchievementView : public SimplePrefabPoolView<Ref<AchievementCategoryGroup>, AchievementCategoryIconView> {
public:
    void SetUi(const Ref<InstanceProfile>& instanceProfile);
    void UpdateComp(const Ref<AchievementCategoryGroup>& model, const Ref<AchievementCategoryIconView>& comp) override;
    void DeclareFields(Fields& fields) override;

private:
    // Adds no data to the key, only the way to read it from the layout, so SetUi can use it as a
    // plain key.
    struct KeyField : AchievementCategoryGroupKey {
        void DeclareFields(Fields& fields) {
            fields.Required("category", Category);
            fields.Optional("subCategory", SubCategory);
        }
    };

    std::vector<KeyField> _achievementCategories;
};

}  // namespace Zorvala
