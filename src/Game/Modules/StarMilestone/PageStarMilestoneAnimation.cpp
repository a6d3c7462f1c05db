/*
 * Presents a reached milestone: a counter runs from the earlier star count to the goal, the info
 * view shows what was gained, and a label names the star count of the next milestone. The parts
 * are filled before the base page begins its transition, and the counter runs on without being
 * awaited.
 */
#include "Game/Modules/StarMilestone/PageStarMilestoneAnimation.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceStarMilestone.h"
#include "Game/Modules/StarMilestone/StarGoalCounter.h"
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

namespace {

/// Leaves the bar some way to go.
constexpr float kMostFilled = 0.75f;

}  // namespace

ZORVALA_COMPONENT(PageStarMilestoneAnimation);

void PageStarMilestoneAnimation::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("counter", _counter);
    fields.Required("nextRewardLabel", _nextRewardLabel);
    fields.Required("starMilestoneInfoView", _starMilestoneInfoView);
}

void PageStarMilestoneAnimation::TransitInStarted() {
    const DStarMilestone* reached = Data().StarMilestone->DStarMilestone();
    const Ref<InstanceStarMilestone>& next = Data().NextMilestone;

    StopAutoRoll();
    // From 90 to 100 the bar starts at 0.75 instead of 0.9, while the number still counts from 90.
    _counter->RunAsync(Data().StartStarCount, reached->IStarCount(), kMostFilled).Forget();
    _starMilestoneInfoView->SetUi(Data());
    _nextRewardLabel->SetText(next ? Format("Next rewards at {0}", next->DStarMilestone()->IStarCount()) : "");
    _rewardIcon->SetAddressableImage(reached->GetSIconAssetAddress()).Forget();
    ZorvalaPage::TransitInStarted();
}

void PageStarMilestoneAnimation::TransitInEnded() {
    ZorvalaPage::TransitInEnded();
    // Hooked up only here, so a press during the transition doesn't close the page.
    _closeButton->OnClick(this, &PageStarMilestoneAnimation::ClosePage);
}

}  // namespace Zorvala
