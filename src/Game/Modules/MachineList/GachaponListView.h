#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"
#include "Game/Modules/MachineList/GachaponGridListItemView.h"

namespace Zorvala {

/// A row of machine cards, which passes their buttons on to its page.
class GachaponListView : public VantorScrollListView<GachaponListModel, GachaponGridListItemView> {
public:
    Event<Ref<InstanceGachapon>> ChangeClickedEvt, CurrentClickedEvt;

private:
    void InitViewHolder(VantorScrollListItemBase& holder) override;
};

}  // namespace Zorvala
