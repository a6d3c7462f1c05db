/*
 * Shows a vector of models through a small set of reused item views. SetData puts the models into
 * _data; CreateHolder makes and wires a holder, IsRecyclable decides whether its view suits
 * another model, and BindHolder fills the view from _data by index. A view therefore belongs to a
 * holder and not to a model, and clicks travel from the view's button through OnIconClicked to
 * IconClickedEvt.
 */
#pragma once

#include "Engine/Ui/ListData.h"
#include "Game/Common/Lists/SaScrollListParams.h"
#include "Game/Common/Lists/VantorScrollListItemBase.h"
#include "Game/Common/Lists/VantorScrollListItemView.h"

namespace Zorvala {

/// A scrolling list that shows models of type T through views of class TView, a VantorScrollListItemView<T>.
template <class T, class TView>
class VantorScrollListView : public RecyclingList {
public:
    ListData<T>& Data() { return _data; }

    /// Before the list has started, the models are kept until it does.
    virtual void SetData(std::vector<T> data) {
        if (IsInitialized()) {
            _data.ResetItems(std::move(data));
        } else {
            // Only the last call before the start counts. An empty vector is kept as well, and is
            // applied like any other.
            _initData = std::move(data);
        }
    }

    /// None when the item is out of sight.
    Ref<TView> GetItemViewIfVisible(int index) const {
        const Ref<ItemHolder> holder = HolderIfVisible(index);
        return holder ? ViewOf(*holder) : nullptr;
    }

    void DeclareFields(Fields& fields) override {
        RecyclingList::DeclareFields(fields);
        // InitViewHolder uses the view without a null check, so a template that lacks one is
        // reported here, before any item is made.
        if (!Prefab()->template GetComponent<TView>())
            fields.Fail("needs a template with a " + TypeName(typeid(TView)));
        fields.Optional("useViewportAsDefaultSize", _useViewportAsDefaultSize);
    }

    Event<Ref<TView>> IconClickedEvt;

protected:
    /// Wires a new view, once. A list whose items have events of their own overrides it and calls this first.
    virtual void InitViewHolder(VantorScrollListItemBase& holder) {
        const Ref<TView> view = holder.Root->GetComponent<TView>();
        const Ref<ListItemView> item = view;
        holder.View = view;
        holder.MarkForRebuildEvt.Add(item, &ListItemView::MarkForRebuild);
        holder.UnmarkForRebuildEvt.Add(item, &ListItemView::UnmarkForRebuild);
        holder.OnBeforeRecycleOrDisableEvt.Add(item, &ListItemView::OnBeforeRecycleOrDisable);
        // The handler holds the view and not an index, because the view will show other items
        // later. Listeners read Index or Model at the time of the click.
        if (item->Button) item->Button->OnClick(this, [this, view] { OnIconClicked(view); });
    }

    virtual void OnIconClicked(const Ref<TView>& view) { IconClickedEvt(view); }

    static Ref<TView> ViewOf(const ItemHolder& holder) {
        // The cast is unchecked, so an override of CreateHolder must also return a
        // VantorScrollListItemBase.
        return static_cast<const VantorScrollListItemBase&>(holder).View.As<TView>();
    }

    SaScrollListParams& Params() override { return _params; }

    void Start() override {
        RecyclingList::Start();
        _params.UseViewportAsDefaultSize(_useViewportAsDefaultSize);
        // The base Start has to come first: while IsInitialized is false, SetData would only put
        // the models back into _initData.
        if (_initData) SetData(*std::exchange(_initData, std::nullopt));
    }

    Ref<ItemHolder> CreateHolder(int index) override {
        const auto holder = MakeRef<VantorScrollListItemBase>();
        holder->Init(Prefab(), Content(), index);
        InitViewHolder(*holder);
        return holder;
    }

    void BindHolder(ItemHolder& holder) override {
        // A copy, so the model stays valid even if the view changes the list's data while it
        // updates.
        const T model = _data[holder.ItemIndex];
        if (const Ref<VantorScrollListItemView<T>> view = ViewOf(holder)) view->UpdateViews(holder.ItemIndex, model);
    }

    bool IsRecyclable(ItemHolder& holder, int index) override {
        const Ref<TView> view = ViewOf(holder);
        // Asks about the item to come; the view still holds its previous model until BindHolder
        // runs.
        return view && view->CanPresentModelType(_data[index]);
    }

private:
    SaScrollListParams _params;
    bool _useViewportAsDefaultSize = false;
    std::optional<std::vector<T>> _initData;
    ListData<T> _data{*this};
};

}  // namespace Zorvala
