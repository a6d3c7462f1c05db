#pragma once

#include "Engine/Render/Renderable.h"

namespace Zorvala {

/// Shows its node's subtree only within the upright box around the node's rectangle.
class Clip : public Renderable {
public:
    void Affect(DrawState& state, const View& view) const override;

    /// Whether what lies at a point of the canvas is shown.
    bool Contains(Vec2 worldPoint) const { return GetNode()->WorldRect().Contains(worldPoint); }
};

}  // namespace Zorvala
