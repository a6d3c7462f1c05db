/*
 * Shows pets in a grid under headers that carry a title and a count, and wires each new cell's
 * info button to the grid's InfoClickedEvt.
 */
#include "Game/Modules/Collection/Grids/PetCategoryGridListView.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Data/InstancePet.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetCategoryGridListView);

void PetCategoryGridCategoryView::CollectViews() {
    MyCellGroupViewsHolder::CollectViews();
    // The header panel must hold a Base node with HeaderText and CountText under it, each with a
    // Text component.
    const Ref<Node> base = _headerPanel->Find("Base");
    _categoryLabel = base->Find("HeaderText")->GetComponent<Text>();
    _countLabel = base->Find("CountText")->GetComponent<Text>();
}

void PetCategoryGridCategoryView::ShowHeader(const PetCategory& category) {
    MyCellGroupViewsHolder::ShowHeader(category);
    _categoryLabel->SetText(category.first);
    _countLabel->SetText(category.second);
}

void PetCategoryGridListView::CellViewCreated(const Ref<PetGridListItemView>& cell) {
    VantorCategoryGridListView::CellViewCreated(cell);
    // The button is optional. The handler passes the cell itself, so listeners see what it holds
    // at the time of the click.
    if (cell->InfoButton) cell->InfoButton->OnClick(this, [this, cell] { OnInfoClicked(cell); });
}

}  // namespace Zorvala
