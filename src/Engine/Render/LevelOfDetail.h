#pragma once

#include "Engine/Render/Vertex.h"

#include <span>

namespace Zorvala {

/// Whether the render device reads the full picture of a texture anywhere inside this convex polygon, rather than only
/// its halvings. Its corners are as the draw list holds them, in screen points, and `pixelsPerUnit` is the screen's.
/// Where it cannot tell, such as in a shape seen in perspective, it says yes.
bool ReadsFullPicture(std::span<const Vertex> polygon, float pixelsPerUnit);

}  // namespace Zorvala
