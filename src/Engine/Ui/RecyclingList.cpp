/*
 * Shows a long list with few views. Measure turns item sizes into sorted start and end positions,
 * ShowItemsInSight searches these for the range in sight, and holders that leave the range are
 * handed to items that enter it or kept as spares. The base's Sync drives this through
 * PlaceContent, on scrolling, resets and resizes alike. The content node stays put and fills the
 * viewport; the items themselves are placed relative to the offset. With snapping on, swipes and
 * wheel turns end in a glide that centres one item.
 */
#include "Engine/Ui/RecyclingList.h"

#include "Base/ScopeGuard.h"
#include "Engine/Core/Guard.h"
#include "Engine/Ui/LayoutGroup.h"

namespace Zorvala {
namespace {

/// How long a snapping list takes to centre an item.
constexpr float kSettleSeconds = 0.3f;
/// Content that is let go coasts on for this many seconds' worth of its speed (the motion keeps a tenth of its speed
/// after each second: the integral of 0.1^t).
constexpr float kCoastSeconds = 0.434f;

}  // namespace

void RecyclingList::ResetItems(int count) {
    Measure(count);
    ShowEmptyNote(count == 0);
    ForceUpdateVisibleItems();
    // A target kept by ScrollTo needs measured items, so it is used here, once, and an empty reset
    // leaves it waiting.
    if (count > 0 && _firstTarget) SetOffset(OffsetOf(*std::exchange(_firstTarget, std::nullopt)));
}

void RecyclingList::ForceUpdateVisibleItems() {
    // Marks every visible holder for binding. If a bind is what called this, Sync shows nothing
    // itself, and the loop in PlaceContent picks the flag up afterwards.
    _stale = true;
    Sync();
}

void RecyclingList::ScrollTo(int index, float viewportOffset, float itemPivot) {
    const Target target{index, viewportOffset, itemPivot};
    if (_initialized) {
        SetOffset(OffsetOf(target));
    } else {
        _firstTarget = target;
    }
}

Task<> RecyclingList::SmoothScrollTo(int index, float seconds, float viewportOffset, float itemPivot) {
    if (_initialized) return GlideTo(OffsetOf({index, viewportOffset, itemPivot}), seconds);
    // Nothing can glide yet, so the target is stored and the task merely lasts until the next
    // frame.
    ScrollTo(index, viewportOffset, itemPivot);
    return NextFrame();
}

Ref<ItemHolder> RecyclingList::HolderIfVisible(int index) const {
    const auto found = std::ranges::find(_visible, index, [](const auto& holder) { return holder->ItemIndex; });
    return found != _visible.end() ? *found : nullptr;
}

void RecyclingList::DeclareFields(Fields& fields) {
    ScrollView::DeclareFields(fields);
    if (!fields.Optional("prefab", _prefab)) {
        if (GetNode()->Children().empty()) fields.Fail("needs an item template, as its first child or in 'prefab'");
        _prefab = GetNode()->Children().front();
    }
    fields.Optional("empty", _empty);
    fields.Optional("snap", _snap);

    ListParams& params = Params();
    params.Viewport = GetNode();
    params.Horizontal = IsHorizontal();
    fields.Optional("itemSize", params.DefaultItemSize);
    fields.Optional("spacing", params.Spacing);
    fields.Optional("padding", params.Padding);
}

void RecyclingList::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _swipedFrom = ItemCentredAt(Offset());
}

// A swipe goes to the item that its coasting would come nearest to, but never past the neighbours of the one it began
// on, however far or fast it went.
void RecyclingList::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (!_snap || _starts.empty()) return;
    // At a speed of 1000 the content would coast about 434 further, so the item centred there is
    // the one aimed at.
    const int reached = ItemCentredAt(Offset() + Velocity() * kCoastSeconds);
    // From item 3, a swipe that would reach item 7 goes to 4. The result may lie one outside the
    // list, which SettleOn corrects.
    SettleOn(std::clamp(reached, _swipedFrom - 1, _swipedFrom + 1));
}

bool RecyclingList::OnWheel(Vec2 notches) {
    if (!_snap) return ScrollView::OnWheel(notches);
    const float turn = notches.X - notches.Y;
    if (_starts.empty() || !CanScroll() || turn == 0) return false;
    // Counted from the item nearest the middle now, so a turn during a glide starts from wherever
    // the glide has got to.
    SettleOn(ItemCentredAt(Offset()) + (turn > 0 ? 1 : -1));
    return true;
}

int RecyclingList::ItemCentredAt(float offset) const {
    if (_starts.empty()) return 0;
    const float middle = offset + ViewportLength() / 2;
    const auto distance = [&](int item) { return std::abs((_starts[item] + _ends[item]) / 2 - middle); };
    int nearest = 0;
    for (int item = 1; item < ItemCount(); ++item) {
        // The strict comparison lets the earlier item win a tie.
        if (distance(item) < distance(nearest)) nearest = item;
    }
    return nearest;
}

// Needs at least one item, or the bounds of the clamp would be reversed; callers check for an
// empty list first.
void RecyclingList::SettleOn(int item) {
    item = std::clamp(item, 0, ItemCount() - 1);
    // An item from 300 to 400 in a viewport of 200 gives (700 - 200) / 2 = 250, which puts both
    // middles at 350. GlideTo limits this to the range, so items near the ends may rest off
    // centre.
    GlideTo((_starts[item] + _ends[item] - ViewportLength()) / 2, kSettleSeconds).Forget();
}

float RecyclingList::ItemSize(int index) {
    // The template's size counts as at least 1: without spacing, items of no length would share
    // one position and could all be in sight at once.
    return Params().DefaultItemSize > 0 ? Params().DefaultItemSize : std::max(1.f, Along(_prefab->Size()));
}

float RecyclingList::Breadth() {
    const Insets& padding = Params().Padding;
    const Vec2 size = GetNode()->Size();
    return IsHorizontal() ? size.Y - padding.Top - padding.Bottom : size.X - padding.Left - padding.Right;
}

void RecyclingList::ShowEmptyNote(bool show) {
    if (_empty) _empty->SetActive(show);
}

void RecyclingList::DropHolders() {
    // The visible holders become spares first, so that the next line destroys them along with the
    // rest.
    for (const auto& holder : std::exchange(_visible, {})) PutAway(holder);
    for (const auto& holder : std::exchange(_spare, {})) holder->Root->Destroy();
}

// A view that is being bound may reset the list; the work is then done again once it has returned.
void RecyclingList::PlaceContent() {
    // Reached again from within a bind, this must not touch the holders that the outer call is
    // still walking through.
    if (_showing) return;
    const ScopeGuard showing = RaiseFlag(_showing);
    do {
        ShowItemsInSight();
    } while (_stale);
}

void RecyclingList::OnCreate() {
    _prefab->SetActive(false);
    ShowEmptyNote(false);
    // Made before the base's OnCreate, which would otherwise take the first child, possibly the
    // template, as the content.
    if (!_content) _content = Node::Create("Content", GetNode());
    _content->Fill();
    ScrollView::OnCreate();
}

void RecyclingList::Start() {
    // Pending layout is done first, so that sizes read from now on are settled ones.
    LayoutGroup::RebuildAll();
    _initialized = true;
}

void RecyclingList::OnRectChanged() {
    if (!_initialized) return;
    OnViewportResized();
    // A copy, since Sync may change _visible, and taken after OnViewportResized, which may drop or
    // replace holders.
    const std::vector<Ref<ItemHolder>> resized = _visible;
    for (const auto& holder : resized) holder->MarkForRebuild();
    // Item sizes may depend on the viewport, so the positions are worked out again before anything
    // is placed.
    Measure(ItemCount());
    Sync();
    for (const auto& holder : resized) holder->UnmarkForRebuild();
}

float RecyclingList::OffsetOf(const Target& target) const {
    if (_starts.empty()) return 0;
    const int item = std::clamp(ItemOf(target.Index), 0, ItemCount() - 1);
    // Centring an item from 300 to 400 in a viewport of 200 gives 350 - 200 * 0.5 = 250.
    return Lerp(_starts[item], _ends[item], target.ItemPivot) - ViewportLength() * target.ViewportOffset;
}

// With padding 10, items of 100 and spacing 5, two items run from 10 to 110 and from 115 to 215.
// The length is 215 plus the end padding, with no spacing after the last item.
void RecyclingList::Measure(int count) {
    const ListParams& params = Params();
    _starts.resize(count);
    _ends.resize(count);
    float position = IsHorizontal() ? params.Padding.Left : params.Padding.Top;
    for (int i = 0; i < count; ++i) {
        _starts[i] = position;
        _ends[i] = position + ItemSize(i);
        position = _ends[i] + Along(params.Spacing);
    }
    _length = count > 0 ? _ends.back() + (IsHorizontal() ? params.Padding.Right : params.Padding.Bottom) : 0;
}

void RecyclingList::ShowItemsInSight() {
    // Cleared before binding starts, so that a reset made by a bind raises it again and is
    // noticed.
    const bool rebind = std::exchange(_stale, false);
    // The range runs from the first item that ends after the viewport's start up to, but not
    // including, the first that starts at or past its end. An item that only touches an edge is
    // out of sight.
    const auto first = std::ranges::upper_bound(_ends, Offset()) - _ends.begin();
    const auto end = std::ranges::lower_bound(_starts, Offset() + ViewportLength()) - _starts.begin();

    // Leaving holders are gathered, not put away at once, so that HolderFor can reuse them without
    // switching them off and on.
    std::vector<Ref<ItemHolder>> leaving;
    std::erase_if(_visible, [&](const Ref<ItemHolder>& holder) {
        const bool leaves = rebind || holder->ItemIndex < first || holder->ItemIndex >= end;
        if (leaves) leaving.push_back(holder);
        return leaves;
    });

    // A bind that resets the list may have changed the positions, so the old range is given up and
    // PlaceContent starts over.
    for (int index = static_cast<int>(first); index < end && !_stale && !IsDestroyed(); ++index) {
        if (const Ref<ItemHolder> staying = HolderIfVisible(index)) {
            PlaceItem(*staying);
            continue;
        }
        const Ref<ItemHolder> holder = HolderFor(index, leaving);
        // Items from first to index - 1 are already in place, so this position keeps _visible in
        // item order. It is added before binding, so the bind can find it by index.
        _visible.insert(_visible.begin() + (index - first), holder);
        PlaceItem(*holder);
        Guarded("Showing a list item", [&] { BindHolder(*holder); });
    }
    for (const auto& holder : leaving) PutAway(holder);
}

// An item keeps its own holder if it can, so that binding it anew does not disturb a press on it.
Ref<ItemHolder> RecyclingList::HolderFor(int index, std::vector<Ref<ItemHolder>>& leaving) {
    const auto take = [&](std::vector<Ref<ItemHolder>>& holders, bool ownOnly) -> Ref<ItemHolder> {
        const auto found = std::ranges::find_if(holders, [&](const Ref<ItemHolder>& holder) {
            return (!ownOnly || holder->ItemIndex == index) && IsRecyclable(*holder, index);
        });
        if (found == holders.end()) return nullptr;
        const Ref<ItemHolder> holder = *found;
        holders.erase(found);
        return holder;
    };

    // The order of preference is the item's own holder, another leaving one, a spare, then a new
    // one, each reused only if IsRecyclable agrees.
    Ref<ItemHolder> holder = take(leaving, true);
    if (!holder) holder = take(leaving, false);
    // Told of the new index while ItemIndex still has the old one. Spares had their call in
    // PutAway.
    if (holder) holder->OnBeforeRecycleOrDisable(index);
    if (!holder) holder = take(_spare, false);
    if (!holder) holder = CreateHolder(index);
    holder->ItemIndex = index;
    holder->Root->SetActive(true);
    return holder;
}

void RecyclingList::PutAway(const Ref<ItemHolder>& holder) {
    holder->OnBeforeRecycleOrDisable(ItemHolder::kNoItem);
    holder->Root->SetActive(false);
    _spare.push_back(holder);
}

void RecyclingList::PlaceItem(ItemHolder& holder) {
    const Insets& padding = Params().Padding;
    const Rect area = _content->LocalRect();
    const float start = _starts[holder.ItemIndex] - Offset();
    const float length = ItemSize(holder.ItemIndex);

    const Vec2 size = IsHorizontal() ? Vec2{length, Breadth()} : Vec2{Breadth(), length};
    // Local y grows upwards, so a vertical list counts down from the top: with the top at 300, an
    // item at 10 of length 100 has its bottom at 190.
    const Vec2 bottomLeft = IsHorizontal() ? Vec2{area.Min.X + start, area.Min.Y + padding.Bottom}
                                           : Vec2{area.Min.X + padding.Left, area.Max.Y - start - length};
    holder.Root->SetSize(size);
    // A local position is that of the pivot, so the pivot's share of the size is added to the
    // corner.
    holder.Root->SetLocalPosition(bottomLeft + size * holder.Root->Pivot());
}

}  // namespace Zorvala
