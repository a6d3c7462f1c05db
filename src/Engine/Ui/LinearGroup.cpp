/*
 * Arranges rows and columns with the same code, using member pointers for the axis along the line
 * and the one across it. Arrange settles widths, then heights, fits the node around the content
 * and finally places the items one after another. The sizing steps change only the items; the
 * nodes follow in FitAround and Place.
 */
#include "Engine/Ui/LinearGroup.h"

#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(Row);
ZORVALA_COMPONENT(Column);

void LinearGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkDirty();
}

void LinearGroup::DeclareFields(Fields& fields) {
    LayoutGroup::DeclareFields(fields);
    fields.Optional("spacing", _spacing);
    fields.Optional("equal", _equal);
    fields.Optional("reverse", _reverse);
}

void LinearGroup::Arrange(std::vector<Item>& items) {
    if (_reverse) std::ranges::reverse(items);
    SizeWidths(items);
    SizeHeights(items);
    FitAround(ContentSize(items));

    const Vec2 room = Inner().Size();
    Vec2 offset;
    // Goes negative on overflow: a length of 140 in a room of 100 starts at -20 when centred, so
    // both ends stick out equally.
    offset.*_along = (room.*_along - LengthOf(items)) * Alignment().*_along;
    for (Item& item : items) {
        if (item.Stretch.*_across > 0) item.Size.*_across = room.*_across;
        offset.*_across = (room.*_across - item.Size.*_across) * Alignment().*_across;
        Place(item, offset);
        offset.*_along += item.Size.*_along + _spacing;
    }
}

float LinearGroup::FlexOf(const Item& item) const {
    // A group that fits its content along the line has no spare room to share.
    if (IsHorizontal() ? FitsWidth() : FitsHeight()) return 0;
    return item.Flex > 0 ? item.Flex : _equal ? 1 : item.Stretch.*_along;
}

float LinearGroup::LengthOf(const std::vector<Item>& items) const {
    // Starts one gap short because each item adds one: 30 and 50 with spacing 10 make -10 + 40 +
    // 60 = 90.
    float length = items.empty() ? 0 : -_spacing;
    for (const Item& item : items) length += item.Size.*_along + _spacing;
    return length;
}

// Widths come first because the height of a wrapping text depends on its width.
void LinearGroup::SizeWidths(std::vector<Item>& items) const {
    const float room = Inner().Width();
    const bool limited = !FitsWidth() && room > 0;
    for (Item& item : items) {
        if (item.AutoWidth) item.Size.X = std::ceil(item.Measured->PreferredSize(0).X);
        if (IsHorizontal()) continue;
        // In a column, a text wider than the room is cut to it, and SizeHeights then measures its
        // height at that width.
        if (item.Stretch.X > 0 || (item.AutoWidth && limited && item.Size.X > room)) item.Size.X = room;
    }
    if (!IsHorizontal()) return;
    ShareSpareRoom(items);
    if (limited) SqueezeTexts(items);
}

void LinearGroup::SizeHeights(std::vector<Item>& items) const {
    for (Item& item : items) {
        if (item.AutoHeight) item.Size.Y = std::ceil(item.Measured->PreferredSize(item.Size.X).Y);
    }
    if (!IsHorizontal()) ShareSpareRoom(items);
}

void LinearGroup::ShareSpareRoom(std::vector<Item>& items) const {
    float totalFlex = 0;
    for (Item& item : items) {
        // Sharing items start from 0; otherwise the share from the last rebuild would count as
        // used room.
        if (FlexOf(item) > 0 || item.Stretch.*_along > 0) item.Size.*_along = 0;
        totalFlex += FlexOf(item);
    }
    if (totalFlex == 0) return;

    const float spare = std::max(0.f, Inner().Size().*_along - LengthOf(items));
    // With a room of 300, a fixed 100, spacing 10 and flexes 1 and 3, the length is 120 and the
    // spare 180, shared as 45 and 135.
    for (Item& item : items) item.Size.*_along += spare * FlexOf(item) / totalFlex;
}

/// Measured texts give way when the row overflows; they then shrink their letters.
void LinearGroup::SqueezeTexts(std::vector<Item>& items) const {
    const float excess = LengthOf(items) - Inner().Width();
    float textWidth = 0;
    for (const Item& item : items) textWidth += item.AutoWidth ? item.Size.X : 0;
    // Texts no wider than the excess would shrink to nothing or below, so the row is left to
    // overflow.
    if (excess <= 0 || textWidth <= excess) return;

    for (Item& item : items) {
        if (item.AutoWidth) item.Size.X *= 1 - excess / textWidth;
    }
}

Vec2 LinearGroup::ContentSize(const std::vector<Item>& items) const {
    Vec2 size;
    size.*_along = LengthOf(items);
    for (const Item& item : items) {
        // Children stretched across take their size from the group; counting them would keep a
        // fitted group from shrinking.
        if (item.Stretch.*_across == 0) size.*_across = std::max(size.*_across, item.Size.*_across);
    }
    return size;
}

}  // namespace Zorvala
