/*
 * Lays a grid over a list of rows: counts and indexes of cells are turned into rows here, and the
 * base list measures, scrolls and reuses whole rows. Each row holder is built with a full set of
 * cell holders, and binding the row decides which of them show a cell and which are hidden. The
 * number of cells per row ties these together, so a resize that changes it discards the holders
 * before any row is built anew.
 */
#include "Engine/Ui/RecyclingGrid.h"

#include "Engine/Ui/Grid.h"

namespace Zorvala {

Ref<ItemHolder> RecyclingGrid::CellHolderIfVisible(int index) const {
    if (index < 0 || index >= _cellCount) return nullptr;
    // With 4 cells per row, cell 10 is Cells[2] of row 2.
    const Ref<RowHolder> row = HolderIfVisible(ItemOf(index)).As<RowHolder>();
    return row ? row->Cells[index % _cellsPerRow] : nullptr;
}

void RecyclingGrid::ResetItems(int cellCount) {
    _cellCount = cellCount;
    // Rounded up so that a part-filled last row counts: 10 cells at 4 per row give (10 + 3) / 4 =
    // 3 rows.
    RecyclingList::ResetItems((cellCount + _cellsPerRow - 1) / _cellsPerRow);
}

void RecyclingGrid::DeclareFields(Fields& fields) {
    RecyclingList::DeclareFields(fields);
    fields.Optional("columns", Params().CellsPerRow);
}

Ref<ItemHolder> RecyclingGrid::CreateHolder(int row) {
    const Ref<RowHolder> holder = CreateRowHolder();
    holder->Init(Params().RowTemplate(), Content(), row);
    for (int column = 0; column < _cellsPerRow; ++column) {
        const Ref<ItemHolder> cell = CreateCellHolder();
        cell->Init(Prefab(), holder->Root, ItemHolder::kNoItem);
        PlaceCell(*cell->Root, column);
        holder->Cells.push_back(cell);
        OnCellHolderCreated(*cell);
    }
    return holder;
}

void RecyclingGrid::BindHolder(ItemHolder& holder) {
    auto& row = static_cast<RowHolder&>(holder);
    const int first = row.ItemIndex * _cellsPerRow;
    // With 10 cells at 4 per row, row 2 starts at cell 8 and has min(4, 2) = 2 active cells; its
    // other two are hidden and lose their index.
    row.ActiveCellCount = std::min(_cellsPerRow, _cellCount - first);
    for (int column = 0; column < _cellsPerRow; ++column) {
        ItemHolder& cell = *row.Cells[column];
        const bool active = column < row.ActiveCellCount;
        cell.ItemIndex = active ? first + column : ItemHolder::kNoItem;
        cell.Root->SetActive(active);
        if (active) BindCell(cell);
    }
}

void RecyclingGrid::OnViewportResized() {
    const int cellsPerRow = CountCellsPerRow();
    if (cellsPerRow == _cellsPerRow) return;
    // Old rows hold the old number of cells, and BindHolder indexes Cells by the new one.
    DropHolders();
    _cellsPerRow = cellsPerRow;
    if (_cellCount > 0) OnCellsPerRowChanged();
}

void RecyclingGrid::OnCreate() {
    if (const Ref<Node> rowTemplate = Params().RowTemplate()) rowTemplate->SetActive(false);
    RecyclingList::OnCreate();
}

void RecyclingGrid::Start() {
    RecyclingList::Start();
    _cellsPerRow = CountCellsPerRow();
}

int RecyclingGrid::CountCellsPerRow() {
    // A fixed number of columns wins; zero or less means as many as fit across the viewport.
    if (Params().CellsPerRow > 0) return Params().CellsPerRow;
    return CellsThatFit(Breadth(), Across(Prefab()->Size()), Across(Params().Spacing));
}

void RecyclingGrid::PlaceCell(Node& cell, int column) {
    const Vec2 size = Prefab()->Size();
    const Vec2 middle{0.5f, 0.5f};
    // Columns spread evenly about the row's middle: three of them stand at -1, 0 and 1 steps, four
    // at -1.5, -0.5, 0.5 and 1.5.
    const float fromMiddle = (column - (_cellsPerRow - 1) / 2.f) * Across(size + Params().Spacing);
    cell.SetAnchors(middle, middle);
    cell.SetSizeDelta(size);
    cell.SetPivot(middle);
    // In a horizontal list a row stands upright and y grows upwards, so the minus puts column 0 at
    // the top.
    cell.SetAnchoredPosition(IsHorizontal() ? Vec2{0, -fromMiddle} : Vec2{fromMiddle, 0});
}

}  // namespace Zorvala
