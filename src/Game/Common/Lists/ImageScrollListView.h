#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

/// A list of image items, every one of which has a button.
template <class T, class TView>
class ImageScrollListView : public VantorScrollListView<T, TView> {
public:
    /// Raised after IconClickedEvt.
    Event<Ref<ImageScrollListItemView<T>>> ItemClickEvt;

protected:
    virtual void OnItemClicked(const Ref<ImageScrollListItemView<T>>& item) { ItemClickEvt(item); }

    Ref<ItemHolder> CreateHolder(int index) override {
        const Ref<ItemHolder> holder = VantorScrollListView<T, TView>::CreateHolder(index);
        const Ref<ImageScrollListItemView<T>> item = this->ViewOf(*holder);
        item->Button->OnClick(this, [this, item] { OnItemClicked(item); });
        return holder;
    }
};

}  // namespace Zorvala
