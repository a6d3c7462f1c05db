#pragma once

#include <vector>

#include "Base/Enum.h"

namespace Zorvala {

/// A `RowFiller` completes the last row of a category; the cells of a `HeaderRow` make room for its header.
ZORVALA_ENUM(GridCellKind, ItemCell = 0, RowFiller = 1, HeaderRow = 2);

/// One cell of a category grid. Callers give only the data.
template <class T>
struct CellModel {
    static constexpr int kNone = -1;

    T Data{};
    GridCellKind Type = GridCellKind::ItemCell;
    /// kNone for header and filler cells.
    int Id = 0;
    /// For header and filler cells, the index of their category.
    int ParentCategory = kNone;
};

/// One category of a category grid: what its header shows, and its cells.
template <class T, class TCategory>
struct CategoryModel {
    int Count() const { return static_cast<int>(Items.size()); }
    const CellModel<T>& operator[](int index) const { return Items.at(index); }

    TCategory Category{};
    std::vector<CellModel<T>> Items;
};

}  // namespace Zorvala
