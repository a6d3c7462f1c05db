#pragma once

#include "Engine/Ui/ItemHolder.h"
#include "Engine/Ui/ListParams.h"
#include "Engine/Ui/ScrollView.h"

namespace Zorvala {

/// A scrolling list of any length that has views only for the items in sight, and reuses them as it scrolls.
/// The template is the node that "prefab" names, or else the first child.
class RecyclingList : public ScrollView {
public:
    /// True from Start on.
    bool IsInitialized() const { return _initialized; }

    /// Shows that many items, all bound anew. The offset and the speed stay, as far as the new length allows.
    virtual void ResetItems(int count);
    /// Binds the items in sight again.
    void ForceUpdateVisibleItems();

    /// Puts the point `itemPivot` of the item at the point `viewportOffset` of the viewport: both are fractions from
    /// the start, so (0.5, 0.5) centres it. Before the list has started, this waits for its first items.
    void ScrollTo(int index, float viewportOffset = 0, float itemPivot = 0);
    Task<> SmoothScrollTo(int index, float seconds, float viewportOffset = 0, float itemPivot = 0);

    /// In the order of their items.
    const std::vector<Ref<ItemHolder>>& VisibleHolders() const { return _visible; }
    Ref<ItemHolder> HolderIfVisible(int index) const;

    void DeclareFields(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

protected:
    virtual ListParams& Params() = 0;
    virtual Ref<ItemHolder> CreateHolder(int index) = 0;
    virtual void BindHolder(ItemHolder& holder) = 0;
    virtual bool IsRecyclable(ItemHolder& holder, int index) { return true; }
    /// Along the scroll axis; asked for every item when the items are reset.
    virtual float ItemSize(int index);
    /// Which of the list's items shows what its users count as `index`.
    virtual int ItemOf(int index) const { return index; }
    /// The viewport has a new size, and the items in sight are about to be placed again.
    virtual void OnViewportResized() {}

    const Ref<Node>& Prefab() const { return _prefab; }
    /// The viewport's extent across the scroll axis, without the padding.
    float Breadth();
    void ShowEmptyNote(bool show);
    /// Destroys all views, for when they can no longer be reused.
    void DropHolders();

    float ContentLength() const override { return _length; }
    void PlaceContent() override;
    void OnCreate() override;
    void Start() override;
    void OnRectChanged() override;
    void OnChildrenChanged() override {}

private:
    struct Target {
        int Index;
        float ViewportOffset;
        float ItemPivot;
    };

    int ItemCount() const { return static_cast<int>(_starts.size()); }
    float OffsetOf(const Target& target) const;
    /// The item whose middle lies nearest to the viewport's middle at that offset.
    int ItemCentredAt(float offset) const;
    /// Glides until the item is centred.
    void SettleOn(int item);
    void Measure(int count);
    void ShowItemsInSight();
    Ref<ItemHolder> HolderFor(int index, std::vector<Ref<ItemHolder>>& leaving);
    void PutAway(const Ref<ItemHolder>& holder);
    void PlaceItem(ItemHolder& holder);

    Ref<Node> _prefab;
    /// Shown while there are no items.
    Ref<Node> _empty;
    bool _initialized = false;
    bool _stale = false;
    bool _showing = false;
    std::optional<Target> _firstTarget;
    /// The list comes to rest with an item centred, and a swipe or a turn of the wheel moves it by one item at most.
    bool _snap = false;
    /// The item that was centred when the swipe began.
    int _swipedFrom = 0;

    /// Where each item starts and ends, from the start of the content.
    std::vector<float> _starts;
    std::vector<float> _ends;
    float _length = 0;
    std::vector<Ref<ItemHolder>> _visible;
    std::vector<Ref<ItemHolder>> _spare;
};

}  // namespace Zorvala
