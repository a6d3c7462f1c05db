/*
 * Fills the tiles and headers of the grid of milestone groups. A tile passes its group on to an
 * info view, and a header writes its category into a label that CollectViews has looked up
 * beforehand.
 */
#include "Game/Modules/StarMilestone/StarMilestoneCategoryGridListView.h"

#include "Engine/Ui/Text.h"
#include "Game/Data/InstanceStarMilestoneGroup.h"
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"

namespace Zorvala {

ZORVALA_COMPONENT(StarMilestoneGridListItemView);
ZORVALA_COMPONENT(StarMilestoneCategoryGridListView);

void StarMilestoneGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("infoView", _infoView);
}

void StarMilestoneGridListItemView::UpdateViews(int index, const StarMilestoneCell& model) {
    // A cell may come without a model; its info view is then hidden, so no group from an earlier
    // use stays visible.
    _infoView->SetActive(bool(model));
    if (model) _infoView->SetUi(*model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void StarMilestoneCategoryGridCategoryView::CollectViews() {
    MyCellGroupViewsHolder::CollectViews();
    // Found by name: the header panel needs a HeaderText node.
    _categoryLabel = _headerPanel->Find("HeaderText")->GetComponent<Text>();
}

void StarMilestoneCategoryGridCategoryView::ShowHeader(const std::string& category) {
    MyCellGroupViewsHolder::ShowHeader(category);
    _categoryLabel->SetText(category);
}

}  // namespace Zorvala
