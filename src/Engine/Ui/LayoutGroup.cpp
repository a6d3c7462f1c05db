/*
 * Keeps layout groups up to date. An enabled group enters itself in LayoutGroups, which rebuilds
 * the dirty ones in the Layout phase of a frame, or at once on RebuildAll. A rebuild turns the
 * children into items and hands them to the subclass's Arrange, which sizes and places them
 * through FitAround and Place. Those resizes can make other groups dirty, which is why the passes
 * repeat.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Base/ScopeGuard.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/LayoutItem.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {
namespace {

/// Ignores differences that are only rounding errors, over which nested groups would never come to rest.
void Resize(Node& node, Vec2 size) {
    constexpr float kTolerance = 0.01f;
    if ((size - node.Size()).Length() > kTolerance) node.SetSize(size);
}

}  // namespace

/// The running layout groups.
class LayoutGroups : public FrameSystem {
public:
    void Add(LayoutGroup& group) {
        // The exchange returns the old flag, so a group that is enabled again while still listed
        // is not added twice.
        if (!std::exchange(group._listed, true)) _groups.emplace_back(&group);
    }

    // Nested groups resize each other, so it takes a pass for each level until all are at rest.
    void Settle() {
        // A nested call returns at once, so the list is not pruned while a pass walks it.
        if (_settling) return;
        const ScopeGuard settling = RaiseFlag(_settling);
        // Refreshes the flag along with the removal, so that a dropped group can be added again
        // when it is next enabled.
        std::erase_if(_groups, [](const Ref<LayoutGroup>& group) { return !(group->_listed = group->IsRunning()); });
        // Stops at the first pass that rebuilds nothing. Groups still dirty after the last pass
        // wait for the next settling.
        for (int pass = 0; pass < kMaxPasses && RebuildChanged(); ++pass) {
        }
    }

    void OnFrame(FramePhase phase) override {
        if (phase == FramePhase::Layout) Settle();
    }

private:
    static constexpr int kMaxPasses = 12;

    bool RebuildChanged() {
        bool changed = false;
        // Goes by index because a rebuild may enable a group and so append to the list, which
        // would invalidate iterators.
        for (size_t i = 0; i < _groups.size(); ++i) changed |= _groups[i]->RebuildIfNeeded();
        return changed;
    }

    std::vector<Ref<LayoutGroup>> _groups;
    bool _settling = false;
};

void LayoutGroup::RebuildAll() {
    World::Get<LayoutGroups>().Settle();
}

void LayoutGroup::DeclareFields(Fields& fields) {
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
    fields.Optional("fit", _fit);
}

Rect LayoutGroup::Inner() const {
    const Rect outer = GetNode()->LocalRect();
    return {outer.Min + Vec2{_padding.Left, _padding.Bottom}, outer.Max - Vec2{_padding.Right, _padding.Top}};
}

Vec2 LayoutGroup::Alignment() const {
    // The enum runs in rows of three: BottomLeft is 6, so column 0 and row 2 give (0, 1).
    const int column = static_cast<int>(_align) % 3;
    const int row = static_cast<int>(_align) / 3;
    return {column / 2.f, row / 2.f};
}

void LayoutGroup::FitAround(Vec2 content) {
    Vec2 size = GetNode()->Size();
    if (FitsWidth()) size.X = content.X + _padding.Left + _padding.Right;
    if (FitsHeight()) size.Y = content.Y + _padding.Top + _padding.Bottom;
    Resize(*GetNode(), size);
}

void LayoutGroup::Place(const Item& item, Vec2 offset) const {
    const Rect inner = Inner();
    // Y grows upwards while the offset runs downwards: an inner top of 100, an offset of 10 and a
    // height of 30 put the bottom at 60.
    const Vec2 bottomLeft{inner.Min.X + offset.X, inner.Max.Y - offset.Y - item.Size.Y};
    Resize(*item.Child, item.Size);
    item.Child->SetLocalPosition({bottomLeft + item.Size * item.Child->Pivot(), item.Child->LocalPosition().Z});
}

void LayoutGroup::OnEnable() {
    MarkDirty();
    World::Get<LayoutGroups>().Add(*this);
}

std::optional<LayoutGroup::Item> LayoutGroup::ItemOf(const Ref<Node>& child) {
    Ref<LayoutItem> settings = child->GetComponent<LayoutItem>();
    if (!child->IsActive() || (settings && settings->Ignore)) return std::nullopt;

    const Vec2 span = child->AnchorMax() - child->AnchorMin();
    Item item{child, child->Size(), {span.X > 0 ? 1.f : 0.f, span.Y > 0 ? 1.f : 0.f}};
    const Ref<Text> text = child->GetComponent<Text>();

    // A text's side that was left at 0 follows the text from then on.
    const bool openWidth = text && span.X == 0 && item.Size.X == 0;
    const bool openHeight = text && span.Y == 0 && item.Size.Y == 0;
    if (openWidth || openHeight) {
        // The choice is stored on the child because a measured side is no longer 0, and the test
        // above would miss it in the next rebuild.
        settings = child->GetOrAddComponent<LayoutItem>();
        settings->AutoWidth |= openWidth;
        settings->AutoHeight |= openHeight;
    }
    if (!settings) return item;

    item.Flex = settings->Flex;
    item.AutoWidth = text && settings->AutoWidth;
    item.AutoHeight = text && settings->AutoHeight;
    if (item.AutoWidth || item.AutoHeight) item.Measured = text;
    return item;
}

bool LayoutGroup::RebuildIfNeeded() {
    if (!_dirty || !IsRunning()) return false;

    std::vector<Item> items;
    for (const Ref<Node>& child : GetNode()->Children()) {
        std::optional<Item> item = ItemOf(child);
        if (!item) continue;
        // Runs again in each rebuild, hence the unique subscription.
        if (item->Measured) item->Measured->PreferredSizeChanged.AddUnique(this, &LayoutGroup::MarkDirty);
        items.push_back(std::move(*item));
    }
    Arrange(items);
    // Cleared only after Arrange, since fitting this node can mark it dirty again through
    // OnRectChanged and every pass would then rebuild it.
    _dirty = false;
    return true;
}

}  // namespace Zorvala
