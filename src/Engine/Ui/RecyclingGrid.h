#pragma once

#include "Engine/Ui/RecyclingList.h"

namespace Zorvala {

/// A recycling list whose items are rows of equal cells, centred in the viewport. The template is that of one cell, and
/// counts and indexes given to it are those of cells.
class RecyclingGrid : public RecyclingList {
public:
    /// At least 1.
    int CellsPerRow() const { return _cellsPerRow; }
    Ref<ItemHolder> CellHolderIfVisible(int index) const;

    void ResetItems(int cellCount) override;
    void DeclareFields(Fields& fields) override;

protected:
    GridParams& Params() override = 0;
    virtual Ref<RowHolder> CreateRowHolder() { return MakeRef<RowHolder>(); }
    virtual Ref<ItemHolder> CreateCellHolder() = 0;
    virtual void OnCellHolderCreated(ItemHolder& cell) = 0;
    virtual void BindCell(ItemHolder& cell) = 0;
    /// The count of cells per row changed with the viewport. The grid shows the same cells in new rows.
    virtual void OnCellsPerRowChanged() { ResetItems(_cellCount); }

    Ref<ItemHolder> CreateHolder(int row) override;
    void BindHolder(ItemHolder& row) override;
    int ItemOf(int index) const override { return index / _cellsPerRow; }
    void OnViewportResized() override;
    void OnCreate() override;
    void Start() override;

private:
    float Across(Vec2 vector) const { return IsHorizontal() ? vector.Y : vector.X; }
    int CountCellsPerRow();
    void PlaceCell(Node& cell, int column);

    int _cellsPerRow = 1;
    int _cellCount = 0;
};

}  // namespace Zorvala
