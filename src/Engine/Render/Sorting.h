#pragma once

#include "Engine/Render/Renderable.h"

namespace Zorvala {

/// Says how a camera draws a subtree of the world: `<Sorting order="-1" layer="Vfx" group="true">`.
/// Lower orders are drawn first, and within an order the farthest first.
class Sorting : public Renderable {
public:
    void DeclareFields(Fields& fields) override;
    void Affect(DrawState& state, const View& view) const override;

    /// Left out, these two are inherited.
    std::optional<int> Order;
    std::optional<std::string> Layer;
    /// Draws the subtree in sibling order, at this node's depth.
    bool IsGroup = false;
};

}  // namespace Zorvala
