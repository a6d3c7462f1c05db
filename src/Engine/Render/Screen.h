#pragma once

#include "Base/Math.h"

namespace Zorvala {

/// A rectangle of window pixels, from the top left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// Fits the design size into the window. Screen points are design units from the bottom left corner, y up.
class Screen {
public:
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;
    /// A window wider than this shows bars at its sides: no page is laid out for more width than the design's.
    static constexpr float kWidestAspect = kDesignWidth / kDesignHeight;
    /// A window narrower than this shows bars above and below.
    static constexpr float kNarrowestAspect = 9.0f / 22.0f;

    Screen();

    void Resize(int pixelWidth, int pixelHeight);

    /// Never smaller than the design size: it grows taller to match a narrow window's shape.
    Vec2 Size() const { return _size; }
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    /// The part of the window that the game is drawn in.
    PixelRect Viewport() const { return _viewport; }
    float PixelsPerUnit() const { return static_cast<float>(_viewport.Height) / _size.Y; }

    Vec2 PixelToScreen(Vec2 pixel) const;

    /// The colour of the bars beside or above and below the viewport; the game gives its theme's.
    Color BarColor() const { return _barColor; }
    void SetBarColor(Color color) { _barColor = color; }

private:
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    PixelRect _viewport;
    Vec2 _size;
    Color _barColor = Color::Rgb(0x2A1650);
};

}  // namespace Zorvala
