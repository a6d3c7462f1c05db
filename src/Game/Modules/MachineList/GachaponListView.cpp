/*
 * Hooks the change and current clicks of a card's action view to the list's own events while its
 * holder is set up, after the base class has initialised that holder.
 */
#include "Game/Modules/MachineList/GachaponListView.h"

#include "Game/Common/Views/GachaponActionView.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponListView);

void GachaponListView::InitViewHolder(VantorScrollListItemBase& holder) {
    VantorScrollListView::InitViewHolder(holder);
    const Ref<GachaponActionView> actions = ViewOf(holder)->ActionView();
    actions->ChangeClickedEvt.Add(this, [this](const Ref<InstanceGachapon>& machine) { ChangeClickedEvt(machine); });
    actions->CurrentClickedEvt.Add(this, [this](const Ref<InstanceGachapon>& machine) { CurrentClickedEvt(machine); });
}

}  // namespace Zorvala
