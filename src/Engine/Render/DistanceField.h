#pragma once

#include "Engine/Render/Picture.h"

namespace Zorvala {

/// Turns coverage into distances from the shape's edge, grown by `spread` pixels on each side: 255 lies `spread` pixels
/// inside the edge and 0 as far outside. Both sides of the result are even.
Picture MakeDistanceField(const Picture& coverage, int spread);

}  // namespace Zorvala
