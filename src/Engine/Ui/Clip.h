#pragma once

#include "Engine/Render/Renderable.h"

namespace Zorvala {

/// Shows its node's subtree only within the upright box around the node's rectangle. Its edges can fade: what lies
/// within `Fade` of an edge grows fainter towards it, so that a row cut by the edge dies away instead of stopping.
class Clip : public Renderable {
public:
    void DeclareFields(Fields& fields) override;
    void Affect(DrawState& state, const View& view) const override;

    /// Whether what lies at a point of the canvas is shown.
    bool Contains(Vec2 worldPoint) const { return GetNode()->WorldRect().Contains(worldPoint); }

    /// In design units from each edge.
    Insets Fade;
};

}  // namespace Zorvala
