#pragma once

#include "Engine/Render/Picture.h"

namespace Zorvala::TextureResizer {

/// Shrinks a picture to fit the box, keeping its shape and at least one pixel each way. One that fits stays as it is.
Picture FitTexture(Picture sourceTexture, int maxWidth, int maxHeight);

}  // namespace Zorvala::TextureResizer
