/*
 * Fills a list row from its model: without an achievement the inner view is hidden and left
 * unfilled, otherwise a task that nothing waits for fills it.
 */
#include "Game/Modules/Achievement/AchievementListItemView.h"

namespace Zorvala {

ZORVALA_COMPONENT(AchievementListItemView);

void AchievementListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("achievementView", _achievementView);
}

void AchievementListItemView::UpdateViews(int index, const AchievementListItemModel& model) {
    _achievementView->SetActive(bool(model.Achievement));
    if (model.Achievement) _achievementView->SetUi(model).Forget();
    VantorScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
