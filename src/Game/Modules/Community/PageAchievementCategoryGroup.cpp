/*
 * Fills the page from the group passed as its parameter once the transition in starts: the icon,
 * the achievement in progress and the ordered ladder all come from that one object.
 */
#include "Game/Modules/Community/PageAchievementCategoryGroup.h"

#include "Game/Common/Views/AchievementCategoryIconView.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/AchievementListView.h"
#include "Game/Modules/Achievement/AchievementView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageAchievementCategoryGroup);

void PageAchievementCategoryGroup::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("categoryGroupIconView", _categoryGroupIconView);
    fields.Required("currentAchievementView", _currentAchievementView);
    fields.Required("listView", _listView);
}

void PageAchievementCategoryGroup::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _closeButton->OnClick(this, &PageAchievementCategoryGroup::ClosePage);
    const Ref<AchievementCategoryGroup>& group = Data().Data;
    _categoryGroupIconView->SetUi(group);
    // A group may have no current achievement; the view is then left untouched, while the icon and
    // the list are still filled.
    if (const auto current = group->CurrentAchievement()) _currentAchievementView->SetUi(current).Forget();
    _listView->SetData(group->OrderedList());
}

}  // namespace Zorvala
