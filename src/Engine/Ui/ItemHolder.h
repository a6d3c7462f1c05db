#pragma once

#include "Engine/Scene/Node.h"

namespace Zorvala {

/// One reusable copy of a recycling list's template, and the item that it shows for now.
class ItemHolder : public Object {
public:
    static constexpr int kNoItem = -1;

    /// Copies the template under `parent` and collects its views.
    void Init(const Ref<Node>& prototype, const Ref<Node>& parent, int itemIndex);

    /// The list is about to resize the item, and has resized it.
    virtual void MarkForRebuild() {}
    virtual void UnmarkForRebuild() {}
    /// The holder stops showing its item; `newItemIndex` is the next one, or kNoItem when it is put away.
    virtual void OnBeforeRecycleOrDisable(int newItemIndex) {}

    Ref<Node> Root;
    int ItemIndex = kNoItem;

protected:
    virtual void CollectViews() {}
};

/// The holder of one row of a recycling grid.
class RowHolder : public ItemHolder {
public:
    std::vector<Ref<ItemHolder>> Cells;
    /// The first so many cells show an item; a last row may have fewer than it has cells.
    int ActiveCellCount = 0;
};

}  // namespace Zorvala
