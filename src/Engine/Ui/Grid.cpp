/*
 * Arranges children in rows of equal cells: the column count is settled first, then the content
 * size that the node may be fitted around, then each child's place. Changing the columns only
 * marks the group dirty, so nothing moves until the next rebuild.
 */
#include "Engine/Ui/Grid.h"

namespace Zorvala {
namespace {

/// Keeps a rounding error from costing a whole column.
constexpr float kTolerance = 0.01f;

float Span(int count, float cell, float spacing) {
    return count > 0 ? count * (cell + spacing) - spacing : 0;
}

}  // namespace

ZORVALA_COMPONENT(Grid);

int CellsThatFit(float room, float cell, float spacing) {
    // Each cell is counted with a gap, so the room is given one more: room 100, cell 30 and
    // spacing 5 make 105.01 / 35, which is 3.
    return cell + spacing > 0 ? std::max(1, FloorToInt((room + spacing + kTolerance) / (cell + spacing))) : 1;
}

void Grid::SetColumns(int columns) {
    _columns = columns;
    MarkDirty();
}

void Grid::DeclareFields(Fields& fields) {
    LayoutGroup::DeclareFields(fields);
    fields.Optional("cell", _cell);
    fields.Optional("spacing", _spacing);
    fields.Optional("columns", _columns);
}

void Grid::Arrange(std::vector<Item>& items) {
    if (items.empty()) return FitAround({});

    const int count = static_cast<int>(items.size());
    const Vec2 cell = _cell.value_or(items.front().Size);
    const int columns = _columns > 0 ? _columns : CellsThatFit(Inner().Width(), cell.X, _spacing.X);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const float height = Span((count + columns - 1) / columns, cell.Y, _spacing.Y);
    FitAround({Span(std::min(count, columns), cell.X, _spacing.X), height});

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const float width = Span(std::min(columns, count - row * columns), cell.X, _spacing.X);
        // Inner() is read again because FitAround may have resized the node.
        const Vec2 start = (Inner().Size() - Vec2{width, height}) * Alignment();
        items[i].Size = cell;
        Place(items[i], start + (cell + _spacing) * Vec2{static_cast<float>(i % columns), static_cast<float>(row)});
    }
}

}  // namespace Zorvala
