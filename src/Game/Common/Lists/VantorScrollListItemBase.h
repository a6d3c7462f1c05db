#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/ItemHolder.h"

namespace Zorvala {

/// The holder of one item of a list. It passes the list's notices on to the item's view.
class VantorScrollListItemBase : public ItemHolder {
public:
    void MarkForRebuild() override { MarkForRebuildEvt(); }
    void UnmarkForRebuild() override { UnmarkForRebuildEvt(); }
    void OnBeforeRecycleOrDisable(int newItemIndex) override { OnBeforeRecycleOrDisableEvt(newItemIndex); }

    Event<> MarkForRebuildEvt;
    Event<> UnmarkForRebuildEvt;
    Event<int> OnBeforeRecycleOrDisableEvt;
    Ref<Component> View;
};

}  // namespace Zorvala
