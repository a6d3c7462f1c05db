#pragma once

#include "Base/Enum.h"
#include "Base/Math.h"

#include <span>

namespace Zorvala {

class Painter;
class Sprite;

/// Which part of an image its fill amount uncovers: towards one side, or round its centre.
ZORVALA_ENUM(ImageFill, None, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// Paints one sprite over an area: whole, sliced or tiled, and cut to a fill amount or to round corners.
struct SpriteBrush {
    /// Stretches the sprite over `picture`; what lies outside `Area` is left out.
    void Stretch(const Rect& picture) const;
    /// Keeps the sprite's borders, times `scale`, and stretches the rest. They shrink where they would not fit.
    void Slice(float scale) const;
    /// Repeats the sprite, `tile` large, from `offset` off the top left corner.
    void Tile(Vec2 tile, Vec2 offset) const;

    Painter& Target;
    const Sprite& Source;
    Rect Area;
    Color Tint;
    /// From top to bottom, multiplied by `Tint`.
    std::span<const Color> Gradient;
    ImageFill Fill = ImageFill::None;
    float FillAmount = 1;
    /// Where a round fill starts, in degrees clockwise from the top.
    float FillStart = 0;
    float CornerRadius = 0;
    bool FlipX = false;
    bool FlipY = false;
};

}  // namespace Zorvala
