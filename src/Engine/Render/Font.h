#pragma once

#include "Base/Math.h"
#include "Engine/Render/GlyphRasterizer.h"

#include <unordered_map>
#include <vector>

namespace Zorvala {

class Texture;

/// Where a glyph is drawn and where its distance field lies in the font's atlas.
struct GlyphQuad {
    /// In ems from the pen on the baseline; empty for a blank.
    Rect Area;
    Rect Texels;
};

/// The game's type: a list of typefaces, each character taken from the first that has it. Glyphs are kept as distance
/// fields, so one atlas serves every size and outline. Measures are in ems.
class Font {
public:
    /// The size to open the typefaces at.
    static constexpr int kPixelsPerEm = 128;
    /// How far the distance field reaches to each side of a glyph's edge.
    static constexpr float kSpread = 0.1875f;

    /// Without a typeface text is measured at a fixed pitch and draws nothing.
    explicit Font(std::vector<std::unique_ptr<Typeface>> typefaces = {});

    float Advance(char32_t character) { return Find(character).Advance; }
    float Kerning(char32_t left, char32_t right);

    /// Rasterises the glyph when it is not in the atlas.
    GlyphQuad Quad(char32_t character);
    Texture* Atlas() const { return _atlas.get(); }
    /// Rasterises one more of the common characters, so that no page has to wait for many at once.
    void WarmUp();

private:
    struct Glyph {
        Typeface* Face = nullptr;
        char32_t Shape = 0;
        float Advance = 0;
        std::optional<GlyphQuad> Quad;
    };

    Glyph& Find(char32_t character);
    Glyph Choose(char32_t shape) const;
    GlyphQuad Rasterize(const Glyph& glyph);
    Vec2 Place(Picture field);

    std::vector<std::unique_ptr<Typeface>> _typefaces;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kerning;
    std::shared_ptr<Texture> _atlas;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    char32_t _nextToWarmUp = U'!';
};

}  // namespace Zorvala
