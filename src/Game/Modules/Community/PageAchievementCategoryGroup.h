#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Achievement/AchievementCategoryGroup.h"

namespace Zorvala {

class AchievementCategoryIconView;
class AchievementListView;
class AchievementView;

/// One category of achievements: the level in progress, above the whole ladder.
class PageAchievementCategoryGroup : public ZorvalaPage<ZorvalaPageParam<Ref<AchievementCategoryGroup>>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<ZorvalaButton> _closeButton;
    Ref<AchievementCategoryIconView> _categoryGroupIconView;
    Ref<AchievementView> _currentAchievementView;
    Ref<AchievementListView> _listView;
};

}  // namespace Zorvala
