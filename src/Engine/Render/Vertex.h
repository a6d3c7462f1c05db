#pragma once

#include <array>
#include <cstdint>

namespace Zorvala {

/// How a vertex's texel becomes a colour. It travels with the vertex so that shapes with different effects share a
/// batch.
struct Shading {
    static constexpr std::uint8_t kNoTexture = 255;
    /// The value of `Saturation` and `Brightness` that changes nothing.
    static constexpr std::uint8_t kNeutral = 100;
    /// Levels by which every texture is read finer than its size on screen asks, before `Sharpen`: preferring the
    /// larger of two levels keeps outlines sharp.
    static constexpr float kFinerLevels = 0.6f;

    /// Which texture of the batch.
    std::uint8_t Slot = kNoTexture;
    /// The distance-field value at which a glyph ends; 0 for a picture.
    std::uint8_t GlyphEdge = 0;
    /// Half pixels that the whole range of the distance field spans on screen.
    std::uint8_t GlyphSharpness = 0;
    std::uint8_t Flash = 0;

    /// In 256ths of a turn.
    std::uint8_t Hue = 0;
    std::uint8_t Saturation = kNeutral;
    std::uint8_t Brightness = kNeutral;
    std::uint8_t Hologram = 0;

    /// Sixteenths of a mip level by which the texture is read finer than its size on screen asks.
    std::uint8_t Sharpen = 0;
    std::array<std::uint8_t, 3> Padding{};

    bool operator==(const Shading&) const = default;
};

/// One corner of a triangle, as the render device takes it.
struct Vertex {
    static constexpr float kNoShine = 8;

    /// The screen point is (X / W, Y / W).
    float X = 0;
    float Y = 0;
    float W = 1;
    /// In texels from the top left corner.
    float U = 0;
    float V = 0;
    /// The distance from the middle of the shine, in half widths of its band.
    float Shine = kNoShine;
    /// Premultiplied RGBA; with an alpha of 0 the colour is added to what lies below.
    std::array<std::uint8_t, 4> Tint{};
    Shading Style;
};

}  // namespace Zorvala
