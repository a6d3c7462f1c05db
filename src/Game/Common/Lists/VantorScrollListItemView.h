#pragma once

#include "Game/Runtime/Ui/VantorButton.h"

namespace Zorvala {

/// The part of an item view that does not depend on its model.
class ListItemView : public Component {
public:
    static constexpr float kDefaultSize = 50;

    virtual void MarkForRebuild() {}
    virtual void UnmarkForRebuild() {}
    /// The place to stop timers: the view is about to show another item, or none.
    virtual void OnBeforeRecycleOrDisable(int newItemIndex) {}
    virtual void UpdateSize() {}
    virtual float GetSize() const { return kDefaultSize; }

    void DeclareFields(Fields& fields) override { fields.Optional("button", Button); }

    /// Its clicks are the item's clicks. It may be absent.
    Ref<VantorButton> Button;
    int Index = 0;
};

/// The view of one item of a list or one cell of a grid. Views are reused, so an override of UpdateViews sets the whole
/// look from the model every time, and calls this one. An empty cell of a grid has the default of T for its model.
template <class T>
class VantorScrollListItemView : public ListItemView {
public:
    virtual void UpdateViews(int index, const T& model) {
        Index = index;
        Model = model;
    }
    /// Shows the same model again. An overriding class brings this into scope with `using`.
    void UpdateViews() { UpdateViews(Index, T(Model)); }

    /// False keeps this view from being reused for that model.
    virtual bool CanPresentModelType(const T& model) const { return true; }

    T Model{};
};

}  // namespace Zorvala
