#pragma once

#include "Engine/Ui/RecyclingGrid.h"
#include "Game/Common/Lists/VantorScrollListItemView.h"

namespace Zorvala {

/// The holder of one cell of a grid.
class VantorGridListItemBase : public ItemHolder {
public:
    Ref<Component> View;
};

/// What the plain grid and the category grid share: cells with views of class TView, and their clicks.
template <class T, class TView>
class CellGridView : public RecyclingGrid {
public:
    /// None when the cell is out of sight.
    Ref<TView> GetCellViewIfVisible(int itemIndex) const {
        const Ref<ItemHolder> cell = CellHolderIfVisible(itemIndex);
        return cell ? ViewOf(*cell) : nullptr;
    }

    void DeclareFields(Fields& fields) override {
        RecyclingGrid::DeclareFields(fields);
        if (!Prefab()->template GetComponent<TView>())
            fields.Fail("needs a template with a " + TypeName(typeid(TView)));
    }

    /// Also raised for an empty cell, whose view has no model.
    Event<Ref<TView>> IconClickedEvt;

protected:
    /// Wires a new view, once. A grid whose cells have events of their own overrides it.
    virtual void CellViewCreated(const Ref<TView>& view) {
        if (view->Button) view->Button->OnClick(this, [this, view] { OnIconClicked(view); });
    }
    virtual void OnIconClicked(const Ref<TView>& view) { IconClickedEvt(view); }
    /// Follows the view's own UpdateViews.
    virtual void UpdateCellView(const Ref<TView>& view, const T& model) {}

    void ShowModel(ItemHolder& cell, T model) {
        const Ref<TView> view = ViewOf(cell);
        if (!view) return;
        Ref<VantorScrollListItemView<T>>(view)->UpdateViews(cell.ItemIndex, model);
        UpdateCellView(view, model);
    }

    void OnCellHolderCreated(ItemHolder& cell) override {
        const Ref<TView> view = cell.Root->GetComponent<TView>();
        static_cast<VantorGridListItemBase&>(cell).View = view;
        CellViewCreated(view);
    }

private:
    static Ref<TView> ViewOf(const ItemHolder& cell) {
        return static_cast<const VantorGridListItemBase&>(cell).View.As<TView>();
    }
};

}  // namespace Zorvala
