/*
 * Turns characters into quads that sample one shared atlas of distance fields. Find settles a
 * character's typeface and advance once, while its picture is made only when Quad first needs it,
 * and Place then packs it into the atlas in rows. When the atlas is full, Place clears it and
 * forgets the quad of every glyph, so a quad is good only until a later call to Quad rasterises
 * something.
 */
#include "Engine/Render/Font.h"

#include "Engine/Render/DistanceField.h"
#include "Engine/Render/Texture.h"

namespace Zorvala {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;
constexpr int kSpreadPixels = static_cast<int>(Font::kSpread * Font::kPixelsPerEm);
constexpr float kFixedPitch = 0.5f;

/// The main typeface dots its zero, which reads as an eight at small sizes.
char32_t ShapeOf(char32_t character) {
    return character == U'0' ? U'O' : character;
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Font::Font(std::vector<std::unique_ptr<Typeface>> typefaces) : _typefaces(std::move(typefaces)) {}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits of the key, so a pair and its reverse are kept
    // apart.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        Typeface* face = Find(left).Face;
        entry->second = face != nullptr && face == Find(right).Face ? face->Kerning(left, right) / kPixelsPerEm : 0;
    }
    return entry->second;
}

GlyphQuad Font::Quad(char32_t character) {
    Glyph& glyph = Find(character);
    if (!glyph.Quad) {
        // Place may reset this very quad while it makes room; the assignment comes after that, and
        // the reference holds because nothing is added to the map meanwhile.
        glyph.Quad = Rasterize(glyph);
    }
    return *glyph.Quad;
}

void Font::WarmUp() {
    if (_nextToWarmUp <= U'z') {
        Quad(_nextToWarmUp++);
    }
}

Font::Glyph& Font::Find(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        entry->second = Choose(ShapeOf(character));
    }
    return entry->second;
}

Font::Glyph Font::Choose(char32_t shape) const {
    // The wanted shape is tried in all typefaces before the question mark is tried in the first.
    for (const char32_t candidate : {shape, U'?'}) {
        for (const std::unique_ptr<Typeface>& face : _typefaces) {
            if (const std::optional<float> advance = face->Advance(candidate)) {
                return {.Face = face.get(), .Shape = candidate, .Advance = *advance / kPixelsPerEm};
            }
        }
    }
    // Without a face Rasterize yields an empty quad, so the character takes up room but shows
    // nothing.
    return {.Advance = kFixedPitch};
}

GlyphQuad Font::Rasterize(const Glyph& glyph) {
    const GlyphBitmap bitmap = glyph.Face != nullptr ? glyph.Face->Rasterize(glyph.Shape) : GlyphBitmap{};
    if (bitmap.Coverage.Pixels.empty()) {
        return {};
    }
    // Measured at twice the size that is kept, the field follows the curves more closely.
    const Picture field = MakeDistanceField(bitmap.Coverage, kSpreadPixels);
    const Vec2 size = ToVec2(field.Width, field.Height);
    // The field reaches 24 pixels past the glyph: with a top of 90 and a field 138 high, the
    // bottom lies at 90 + 24 - 138 = -24.
    const Vec2 bottomLeft = ToVec2(bitmap.Left - kSpreadPixels, bitmap.Top + kSpreadPixels - field.Height);
    const Vec2 slot = Place(field.Halved());
    return {.Area = {bottomLeft / kPixelsPerEm, (bottomLeft + size) / kPixelsPerEm},
            .Texels = {{slot.X, slot.Y + size.Y / 2}, {slot.X + size.X / 2, slot.Y}}};
}

Vec2 Font::Place(Picture field) {
    if (!_atlas) {
        _atlas = std::make_shared<Texture>(Picture(kAtlasWidth, kAtlasHeight, Picture::kAlphaOnly));
    }
    if (_shelfX + field.Width > kAtlasWidth) {
        _shelfY += std::exchange(_shelfHeight, 0);
        _shelfX = 0;
    }
    if (_shelfY + field.Height > kAtlasHeight) {
        // Full: start again, and the glyphs still in use come back as they are drawn.
        for (auto& [character, glyph] : _glyphs) {
            glyph.Quad.reset();
        }
        _atlas->Write(0, 0, Picture(kAtlasWidth, kAtlasHeight, Picture::kAlphaOnly));
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    const int x = std::exchange(_shelfX, _shelfX + field.Width);
    _shelfHeight = std::max(_shelfHeight, field.Height);
    _atlas->Write(x, _shelfY, std::move(field));
    return ToVec2(x, _shelfY);
}

}  // namespace Zorvala
