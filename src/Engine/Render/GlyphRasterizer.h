#pragma once

#include "Engine/Render/Picture.h"

#include <memory>
#include <optional>
#include <string>

namespace Zorvala {

/// The coverage of one glyph and where it lies, in pixels.
struct GlyphBitmap {
    Picture Coverage;
    /// From the pen to the left edge.
    int Left = 0;
    /// From the baseline up to the top edge.
    int Top = 0;
};

/// One font file at one pixel size.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// In pixels; none when the font lacks the character.
    virtual std::optional<float> Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual GlyphBitmap Rasterize(char32_t character) = 0;
};

/// Opens font files.
class GlyphRasterizer {
public:
    virtual ~GlyphRasterizer() = default;

    /// Null when the bytes are no font.
    virtual std::unique_ptr<Typeface> Open(std::string fontFile, int pixelsPerEm) = 0;
};

}  // namespace Zorvala
