#pragma once

#include "Game/Common/Lists/VantorGridListView.h"
#include "Game/Modules/MachineList/GachaponGridListItemView.h"

namespace Zorvala {

/// A grid of machine cards. Only their buttons raise events, not the cells themselves.
class GachaponGridListView : public VantorGridListView<GachaponListModel, GachaponGridListItemView> {
public:
    Event<Ref<InstanceGachapon>> ChangeClickedEvt, BuyClickedEvt;

private:
    void CellViewCreated(const Ref<GachaponGridListItemView>& card) override;
};

}  // namespace Zorvala
