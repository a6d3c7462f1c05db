#pragma once

#include "Engine/Ui/TextLayout.h"

namespace Zorvala {

class Painter;

/// Paints placed characters in the game's lettering: a drop shadow, an outline, then the fill.
struct TextBrush {
    void Paint(Painter& painter, Font& font, std::span<const PlacedCharacter> characters) const;

    Color Fill;
    /// From the top of a capital down to the baseline, multiplied by `Fill`.
    std::span<const Color> Gradient;
    /// Transparent for bare letters.
    Color Outline;
    bool HasShadow = true;
};

}  // namespace Zorvala
