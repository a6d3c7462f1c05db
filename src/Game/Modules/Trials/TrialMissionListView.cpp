/*
 * Fills a row of the mission list with goal, rewards and completed mark, and can play an animation
 * when a mission is completed. The animation is optional in the layout, so its uses check for
 * null.
 */
#include "Game/Modules/Trials/TrialMissionListView.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Data/InstanceTrialMission.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(TrialMissionListItemView);
ZORVALA_COMPONENT(TrialMissionListView);

void TrialMissionListItemView::UpdateViews(int index, const Ref<InstanceTrialMission>& mission) {
    VantorScrollListItemView::UpdateViews(index, mission);
    _descriptionLabel->SetText(mission->GetDescription());
    _rewards->SetModels(mission->Rewards());
    // An unrevealed mission starts with the animation out, ready for ShowCompleteAnimation to
    // bring it in. The completed mark is set independently of this.
    if (_completeAnimation && !mission->IsRevealed()) _completeAnimation->SetOut();
    SetCompleted(mission->Completed());
}

Task<> TrialMissionListItemView::ShowCompleteAnimation() {
    return _completeAnimation ? _completeAnimation->TransitInAsync() : Task<>();
}

void TrialMissionListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("descriptionLabel", _descriptionLabel);
    fields.Required("rewards", _rewards);
    fields.Required("completed", _completed);
    fields.Optional("completeAnimation", _completeAnimation);
}

}  // namespace Zorvala
