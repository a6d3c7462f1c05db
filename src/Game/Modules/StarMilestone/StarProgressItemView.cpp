/*
 * Shows one star goal, either a quest or a ladder of milestones, by passing it to the view made
 * for that kind. The progress type picks both the icon and the view to fill.
 */
#include "Game/Modules/StarMilestone/StarProgressItemView.h"

#include "Game/Data/InstanceStarProgress.h"
#include "Game/Modules/Achievement/AchievementView.h"
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"

namespace Zorvala {

ZORVALA_COMPONENT(StarProgressItemView);

void StarProgressItemView::DeclareFields(Fields& fields) {
    fields.Required("starQuestView", _starQuestView);
    fields.Required("starMilestoneInfoView", _starMilestoneInfoView);
    fields.Required("starQuestIcon", _starQuestIcon);
    fields.Required("starMilestoneIcon", _starMilestoneIcon);
}

void StarProgressItemView::SetUi(const InstanceStarProgress& progress) {
    const StarProgressType type = progress.StarProgressType();
    // Both icons are set on each call, so an item filled again with the other kind does not keep
    // its old icon.
    _starQuestIcon->SetActive(type == StarProgressType::StarQuest);
    _starMilestoneIcon->SetActive(type == StarProgressType::StarMilestone);
    if (type == StarProgressType::StarQuest) _starQuestView->SetUi(progress.StarQuest()).Forget();
    if (type == StarProgressType::StarMilestone) _starMilestoneInfoView->SetUi(*progress.StarMilestoneGroup());
}

}  // namespace Zorvala
