#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class Painter;
struct View;

/// What a node inherits from its ancestors while a frame is drawn.
struct DrawState {
    static constexpr std::string_view kWorldLayer = "World";

    Affine ToWorld;
    /// In screen points.
    Rect Clip;
    EdgeFade Fade;
    float Opacity = 1;
    float Grey = 0;

    // These matter only outside canvases, where a camera sorts what it sees.
    std::string_view Layer = kWorldLayer;
    int Order = 0;
    /// The node's whole subtree is sorted as one thing.
    bool IsSortedAsOne = false;
    bool IsCanvas = false;
};

/// A component that takes part in drawing: it paints, or it changes how its node and those below are painted.
class Renderable : public Component {
public:
    virtual void Affect(DrawState& state, const View& view) const {}
    virtual void Render(Painter& painter, const DrawState& state) {}
};

}  // namespace Zorvala
