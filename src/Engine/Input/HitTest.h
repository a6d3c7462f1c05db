#pragma once

#include "Engine/Scene/Node.h"

namespace Zorvala {

/// The frontmost node that a touch at the screen point would land on, or none. Solid are the graphics that take ray
/// casts and the nodes of pointer handlers, except where they are clipped or a canvas group lets touches through.
Ref<Node> HitTest(Vec2 screenPoint);

/// The node that a press at the screen point would go to: the one hit or its nearest ancestor with a press handler.
Ref<Node> PressTargetAt(Vec2 screenPoint);

}  // namespace Zorvala
