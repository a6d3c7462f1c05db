/*
 * Shows one milestone per list row by handing the row's model to a nested info view.
 */
#include "Game/Modules/StarMilestone/StarMilestoneListView.h"

#include "Game/Data/InstanceStarMilestone.h"
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"

namespace Zorvala {

ZORVALA_COMPONENT(StarMilestoneListItemView);
ZORVALA_COMPONENT(StarMilestoneListView);

void StarMilestoneListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("infoView", _infoView);
}

void StarMilestoneListItemView::UpdateViews(int index, const Ref<InstanceStarMilestone>& model) {
    // A row without a model hides the info view, so the dereference below needs a model to be
    // present.
    _infoView->SetActive(bool(model));
    if (model) _infoView->SetUi(*model);
    VantorScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
