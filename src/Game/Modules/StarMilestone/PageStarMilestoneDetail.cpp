/*
 * Shows one milestone group, taken from the page's param, in an info view that is filled after the
 * base page has begun its transition.
 */
#include "Game/Modules/StarMilestone/PageStarMilestoneDetail.h"

#include "Game/Data/InstanceStarMilestoneGroup.h"
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageStarMilestoneDetail);

void PageStarMilestoneDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("milestoneInfoView", MilestoneInfoView);
}

void PageStarMilestoneDetail::TransitInStarted() {
    _closeButton->OnClick(this, &PageStarMilestoneDetail::ClosePage);
    ZorvalaPage::TransitInStarted();
    // The param's group is dereferenced, so the page has to be opened with one.
    MilestoneInfoView->SetUi(*Data().Data);
}

}  // namespace Zorvala
