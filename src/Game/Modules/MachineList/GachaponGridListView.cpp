/*
 * Passes the buy and change clicks of a card's action view on to the grid's own events, hooked up
 * when the cell view has been created.
 */
#include "Game/Modules/MachineList/GachaponGridListView.h"

#include "Game/Common/Views/GachaponActionView.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponGridListView);

void GachaponGridListView::CellViewCreated(const Ref<GachaponGridListItemView>& card) {
    const Ref<GachaponActionView> actions = card->ActionView();
    actions->BuyClickedEvt.Add(this, [this](const Ref<InstanceGachapon>& machine) { BuyClickedEvt(machine); });
    actions->ChangeClickedEvt.Add(this, [this](const Ref<InstanceGachapon>& machine) { ChangeClickedEvt(machine); });
}

}  // namespace Zorvala
