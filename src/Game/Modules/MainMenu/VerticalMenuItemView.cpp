/*
 * Gives the entries under a menu consecutive indices and records their active state; a hidden
 * second entry still takes index 1.
 */
#include "Game/Modules/MainMenu/VerticalMenuItemView.h"

namespace Zorvala {

ZORVALA_COMPONENT(VerticalMenuItemView);

void VerticalMenuItemView::NumberItems(const Node& menu) {
    int index = 0;
    for (const auto& item : menu.GetComponentsInChildren<VerticalMenuItemView>(true)) {
        item->ItemIndex = index++;
        item->ItemIsActive = item->IsActive();
    }
}

}  // namespace Zorvala
