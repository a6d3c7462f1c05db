#pragma once

#include "Engine/Ui/LayoutGroup.h"

namespace Zorvala {

/// How many cells of that length, with gaps between them, fit into the room. At least one.
int CellsThatFit(float room, float cell, float spacing);

/// Lays its children out in rows of equal cells. Each row is aligned by itself, so a centred last row is centred.
class Grid : public LayoutGroup {
public:
    /// 0 means as many as fit.
    void SetColumns(int columns);
    void DeclareFields(Fields& fields) override;

protected:
    void Arrange(std::vector<Item>& items) override;

private:
    /// Left out, it is the size of the first child.
    std::optional<Vec2> _cell;
    Vec2 _spacing;
    int _columns = 0;
};

}  // namespace Zorvala
