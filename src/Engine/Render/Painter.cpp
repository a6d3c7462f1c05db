/*
 * Projects the shapes of one graphic at a time and hands them to the draw list as convex polygons.
 * The view must be set before BeginGraphic or SetTransform, since either combines it with the
 * node's transform at once. BeginGraphic also resets the squeeze, glyph edge and additive setting,
 * so these are set after it and before the shapes they are meant for. The sprite and quad calls
 * all end in DrawPolygon, which bakes the current state into each vertex.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

namespace Zorvala {
namespace {

/// Half the width of the shine's band, as a share of its way across the graphic.
constexpr float kShineHalfWidth = 0.1f;
/// How much of that way is upwards.
constexpr float kShineSlant = 0.3f;
// A dip fills the first 0.05 of every 0.7 seconds: at 1.42 seconds the remainder is 0.02, so the
// frame falls in one.
constexpr double kFlickerPeriod = 0.7;
constexpr double kFlickerDip = 0.05;

std::uint8_t ToByte(float value) {
    // Only a positive value gets here, for which adding a half and cutting rounds to the nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 255.0f) + 0.5f) : 0;
}

Shading ShadingOf(const Material& material) {
    const float turns = material.HsvShift / 360;
    // A size of 288 lies halfway from 512 to 64 and gives 0.5; the stronger of this and the
    // overlay becomes the flash.
    const float melted = InverseLerp(Material::kUnpixelated, Material::kMelted, material.PixelateSize);
    // Taking off the floor wraps the hue, so a shift of -90 degrees becomes 0.75 of a turn and is
    // stored as 192.
    return {
        .Flash = ToByte(std::max(material.OverlayBlend, melted) * 255),
        .Hue = ToByte((turns - std::floor(turns)) * 256),
        .Saturation = ToByte(material.HsvSaturation * (1 - material.GreyscaleBlend) * Shading::kNeutral),
        .Brightness = ToByte((material.HsvBright + material.Glow * Material::kBrightnessPerGlow) * Shading::kNeutral),
        .Hologram = ToByte(material.HologramBlend * 255),
    };
}

bool Shines(const Material& material) {
    return material.ShineLocation > 0 && material.ShineLocation < 1;
}

}  // namespace

void Painter::BeginFrame(float pixelsPerUnit, double seconds, bool isKept) {
    _pixelsPerUnit = pixelsPerUnit;
    _isKept = isKept;
    _isFlickerDip = std::fmod(seconds, kFlickerPeriod) < kFlickerDip;
}

void Painter::BeginGraphic(const Affine& nodeToWorld, const Rect& bounds, const Material& material, float opacity) {
    SetTransform(nodeToWorld);
    _bounds = bounds;
    _material = material;
    _shading = ShadingOf(material);
    // Worked out before a squeeze or glyph edge is set, so neither of them marks the graphic as
    // having effects.
    _hasEffects = _shading != Shading{} || Shines(material);
    _opacity = _isFlickerDip ? opacity * material.FlickerAlpha : opacity;
}

void Painter::SetSqueeze(float squeeze) {
    // Kept in sixteenths of a level of detail: a squeeze of 2 gives 16, one whole level.
    _shading.Sharpen = squeeze > 1 ? ToByte(std::log2(squeeze) * 16) : 0;
}

void Painter::SetGlyphEdge(float edge, float rangeInUnits) {
    _shading.GlyphEdge = ToByte(edge * 255);
    // Kept in half pixels, so it tops out at 127.5 pixels. It is measured with the transform of
    // this moment, which must therefore be set first.
    _shading.GlyphSharpness = ToByte(rangeInUnits * PixelsPerLocalUnit() * 2);
}

void Painter::DrawSprite(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color) {
    const Vec2 turn{std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
    const Vec2 right = turn * (size.X / 2);
    // This is the right-hand direction turned a quarter counter-clockwise, so the corners run
    // counter-clockwise from the bottom left.
    const Vec2 up = Vec2{-turn.Y, turn.X} * (size.Y / 2);
    const std::array<Corner, 4> corners{{
        {centre - right - up, sprite.TexelAt({0, 0}), color},
        {centre + right - up, sprite.TexelAt({1, 0}), color},
        {centre + right + up, sprite.TexelAt({1, 1}), color},
        {centre - right + up, sprite.TexelAt({0, 1}), color},
    }};
    DrawPolygon(sprite.Texture.get(), corners);
}

void Painter::DrawBillboard(const Sprite& sprite, Vec3 worldCentre, Vec2 size, float degrees, Color color) {
    // Only the transform is swapped and put back; material, shading and opacity stay those of the
    // graphic.
    const Affine before = _toScreen;
    SetTransform({.AxisX = _view.Right, .AxisY = _view.Up, .Origin = worldCentre});
    DrawSprite(sprite, {}, size, degrees, color);
    _toScreen = before;
}

void Painter::DrawQuad(Texture* texture, const Rect& area, const Rect& texels, Color bottom, Color top) {
    const std::array<Corner, 4> corners{{
        {area.Min, texels.Min, bottom},
        {{area.Max.X, area.Min.Y}, {texels.Max.X, texels.Min.Y}, bottom},
        {area.Max, texels.Max, top},
        {{area.Min.X, area.Max.Y}, {texels.Min.X, texels.Max.Y}, top},
    }};
    DrawPolygon(texture, corners);
}

void Painter::DrawPolygon(Texture* texture, std::span<const Corner> corners) {
    _polygon.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        _polygon[i] = Project(corners[i]);
    }
    _list.AddPolygon(texture, _polygon, _hasEffects);
}

Vertex Painter::Project(const Corner& corner) const {
    // Shapes lie in their node's plane, so its third axis plays no part. X and Y stay undivided,
    // with the divisor kept in W.
    const Vec3 point = _toScreen.AxisX * corner.Position.X + _toScreen.AxisY * corner.Position.Y + _toScreen.Origin;
    const Color& tint = corner.Tint;
    // Colours are premultiplied: full red at half opacity becomes 128 with alpha 128. Additive
    // drawing keeps the 128 but stores alpha 0, so that nothing below is covered.
    const float alpha = Clamp01(tint.A * _opacity) * 255;
    Vertex vertex{
        .X = point.X,
        .Y = point.Y,
        .W = point.Z,
        .U = corner.Texel.X,
        .V = corner.Texel.Y,
        .Tint = {ToByte(tint.R * alpha), ToByte(tint.G * alpha), ToByte(tint.B * alpha),
                 ToByte(_material.Additive ? 0 : alpha)},
        .Style = _shading,
    };
    if (Shines(_material) && !_bounds.Empty()) {
        const Vec2 offset = corner.Position - _bounds.Min;
        // The way runs from 0 at the top left to 1 at the bottom right.
        const float way = Lerp(offset.X / _bounds.Width(), 1 - offset.Y / _bounds.Height(), kShineSlant);
        // The band's middle travels from -0.1 to 1.1, so it enters and leaves unseen. The result
        // counts half widths from that middle: at location 0.5, a corner at 0.6 gets 1.
        vertex.Shine = (way - Lerp(-kShineHalfWidth, 1 + kShineHalfWidth, _material.ShineLocation)) / kShineHalfWidth;
    }
    return vertex;
}

float Painter::PixelsPerLocalUnit() const {
    const Vec3 from = _toScreen.Origin;
    const Vec3 to = from + _toScreen.AxisY;
    // Measured at the local origin along its Y axis; 0 when either end is not in front of the
    // camera.
    return from.Z > 0 && to.Z > 0 ? (to.XY() / to.Z - from.XY() / from.Z).Length() * _pixelsPerUnit : 0;
}

}  // namespace Zorvala
