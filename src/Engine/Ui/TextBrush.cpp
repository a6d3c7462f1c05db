#include "Engine/Ui/TextBrush.h"

#include "Engine/Render/Font.h"
#include "Engine/Render/Painter.h"
#include "Engine/Ui/Gradient.h"

namespace Zorvala {
namespace {

/// The stroke is centred on the letter's edge. Its width is a share of the size, kept between two limits in units.
constexpr float kStrokeShare = 0.22f;
constexpr float kThinnestStroke = 6;
constexpr float kThickestStroke = 21;

// In ems.
constexpr float kShadowDrop = 0.08f;
constexpr float kOutlinedWeight = 0.009f;
constexpr float kBoldWeight = 0.018f;
/// Leaves the rest of the distance field for a smooth edge.
constexpr float kMostGrowth = Font::kSpread * 0.75f;

float OutlineGrowth(float size) {
    return std::clamp(size * kStrokeShare, kThinnestStroke, kThickestStroke) / 2 / size;
}

/// The character's quad in the node's space, with the painter set to draw it `growth` ems fatter.
std::optional<GlyphQuad> Prepare(Painter& painter, Font& font, const PlacedCharacter& character, float growth) {
    const RichCharacter& style = character.Style;
    if (style.Icon || style.Code <= U' ') return std::nullopt;
    GlyphQuad quad = font.Quad(style.Code);
    if (quad.Area.Empty()) return std::nullopt;

    growth = std::min(growth + (style.Bold ? kBoldWeight : 0), kMostGrowth);
    painter.SetGlyphEdge(0.5f - growth / (2 * Font::kSpread), 2 * Font::kSpread * style.Size);
    quad.Area = {character.Pen + quad.Area.Min * style.Size, character.Pen + quad.Area.Max * style.Size};
    return quad;
}

void PaintOutlines(Painter& painter, Font& font, std::span<const PlacedCharacter> characters, Color color,
                   bool shadow) {
    for (const PlacedCharacter& character : characters) {
        if (const auto quad = Prepare(painter, font, character, OutlineGrowth(character.Style.Size))) {
            const Vec2 drop{0, kShadowDrop * character.Style.Size};
            if (shadow) {
                painter.DrawQuad(font.Atlas(), {quad->Area.Min - drop, quad->Area.Max - drop}, quad->Texels, color,
                                 color);
            }
            painter.DrawQuad(font.Atlas(), quad->Area, quad->Texels, color, color);
        }
    }
}

/// Draws the quad as bands that meet at the gradient's stops.
void PaintGradient(Painter& painter, Font& font, const GlyphQuad& quad, const PlacedCharacter& character,
                   const TextBrush& brush) {
    const float baseline = character.Pen.Y;
    const float capLine = baseline + character.Style.Size * TextLayout::kCapHeight;
    const auto colorAt = [&](float y) { return SampleGradient(brush.Gradient, InverseLerp(capLine, baseline, y)); };
    const auto texelAt = [&](float y) {
        return Lerp(quad.Texels.Min.Y, quad.Texels.Max.Y, InverseLerp(quad.Area.Min.Y, quad.Area.Max.Y, y));
    };

    const std::size_t stops = brush.Gradient.size();
    float top = quad.Area.Max.Y;
    for (std::size_t stop = 0; stop <= stops; ++stop) {
        const float line = Lerp(capLine, baseline, static_cast<float>(stop) / static_cast<float>(stops - 1));
        const float bottom = stop == stops ? quad.Area.Min.Y : std::clamp(line, quad.Area.Min.Y, top);
        painter.DrawQuad(font.Atlas(), {{quad.Area.Min.X, bottom}, {quad.Area.Max.X, top}},
                         {{quad.Texels.Min.X, texelAt(bottom)}, {quad.Texels.Max.X, texelAt(top)}},
                         colorAt(bottom) * brush.Fill, colorAt(top) * brush.Fill);
        top = bottom;
    }
}

}  // namespace

void TextBrush::Paint(Painter& painter, Font& font, std::span<const PlacedCharacter> characters) const {
    const bool isOutlined = Outline.A > 0;
    if (isOutlined) {
        // Outlines overlap and show through a fading fill, so they fade sooner.
        PaintOutlines(painter, font, characters, Outline.WithAlpha(Outline.A * Fill.A * Fill.A), HasShadow);
    }
    for (const PlacedCharacter& character : characters) {
        const auto quad = Prepare(painter, font, character, isOutlined ? kOutlinedWeight : 0);
        const std::optional<Color>& tint = character.Style.Tint;
        if (quad && !tint && Gradient.size() > 1) {
            PaintGradient(painter, font, *quad, character, *this);
        } else if (quad) {
            const Color color = tint ? tint->WithAlpha(tint->A * Fill.A) : Fill;
            painter.DrawQuad(font.Atlas(), quad->Area, quad->Texels, color, color);
        }
    }
    painter.SetGlyphEdge(0, 0);
}

}  // namespace Zorvala
