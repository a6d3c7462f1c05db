/*
 * Hooks each new cell's info button, where it has one, to an event that carries the cell itself.
 */
#include "Game/Common/Views/PetGridListView.h"

#include "Game/Common/Ui/ZorvalaButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetGridListView);

void PetGridListView::CellViewCreated(const Ref<PetGridListItemView>& cell) {
    VantorGridListView::CellViewCreated(cell);
    if (cell->InfoButton) cell->InfoButton->OnClick(this, [this, cell] { OnInfoClicked(cell); });
}

}  // namespace Zorvala
