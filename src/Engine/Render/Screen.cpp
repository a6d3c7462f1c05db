/*
 * Letterboxes the window to the allowed aspects, then derives the size in design units from the
 * viewport's shape.
 */
#include "Engine/Render/Screen.h"

#include <algorithm>

namespace Zorvala {

Screen::Screen() {
    Resize(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
}

void Screen::Resize(int pixelWidth, int pixelHeight) {
    // At least one pixel, so that the aspect never divides by zero.
    _pixelWidth = std::max(pixelWidth, 1);
    _pixelHeight = std::max(pixelHeight, 1);

    const int width = std::min(_pixelWidth, RoundToInt(static_cast<float>(_pixelHeight) * kWidestAspect));
    const int height = std::min(_pixelHeight, RoundToInt(static_cast<float>(_pixelWidth) / kNarrowestAspect));
    _viewport = {(_pixelWidth - width) / 2, (_pixelHeight - height) / 2, width, height};

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // A 900 by 2200 window gives 1080 by 2640 units; a 1600 by 1600 one has a 900 wide viewport
    // and gives 1080 by 1920.
    _size = {std::max(kDesignWidth, kDesignHeight * aspect), std::max(kDesignHeight, kDesignWidth / aspect)};
}

Vec2 Screen::PixelToScreen(Vec2 pixel) const {
    const float x = pixel.X - static_cast<float>(_viewport.X);
    // Window pixels count downwards, so y is measured up from the viewport's bottom edge.
    const float y = static_cast<float>(_viewport.Y + _viewport.Height) - pixel.Y;
    return {x / PixelsPerUnit(), y / PixelsPerUnit()};
}

}  // namespace Zorvala
