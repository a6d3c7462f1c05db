#pragma once

#include "Engine/Scene/Node.h"

namespace Zorvala {

/// How a recycling list lays its items out.
struct ListParams {
    Ref<Node> Viewport;
    bool Horizontal = false;
    /// Along the scroll axis. 0 stands for the size of the template.
    float DefaultItemSize = 0;
    /// Between items, horizontally and vertically.
    Vec2 Spacing{16, 16};
    Insets Padding{12, 12, 12, 12};
};

/// The same for a grid, whose items are rows of cells.
struct GridParams : ListParams {
    virtual ~GridParams() = default;
    /// What a row is made from. Without one, rows are bare nodes.
    virtual Ref<Node> RowTemplate() const { return nullptr; }

    /// 0 means as many as fit.
    int CellsPerRow = 0;
};

}  // namespace Zorvala
