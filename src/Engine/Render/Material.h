#pragma once

namespace Zorvala {

/// The effects that a graphic is drawn with. The defaults change nothing.
struct Material {
    static constexpr float kUnpixelated = 512;
    static constexpr float kMelted = 64;
    static constexpr float kBrightnessPerGlow = 0.03f;

    /// 1 is fully grey.
    float GreyscaleBlend = 0;
    /// In degrees.
    float HsvShift = 0;
    float HsvSaturation = 1;
    float HsvBright = 1;
    /// 1 turns every visible pixel white: the flash of a hit.
    float OverlayBlend = 0;
    /// A glow's intensity: each unit adds `kBrightnessPerGlow` to the brightness.
    float Glow = 0;
    /// A band of light crosses the graphic as this runs from 0 to 1.
    float ShineLocation = 0;
    /// How far the picture is washed with a flat pale blue.
    float HologramBlend = 0;
    /// How far strips of the picture are torn sideways, in hundredths of its width.
    float GlitchAmount = 0;
    /// Picks the strips that are torn.
    float GlitchSize = 0;
    /// The opacity during the brief dips of a flicker.
    float FlickerAlpha = 1;
    /// Below `kUnpixelated` the picture melts into a flat white silhouette, wholly at `kMelted` and below.
    float PixelateSize = kUnpixelated;
    /// Adds light instead of covering what lies below.
    bool Additive = false;
};

}  // namespace Zorvala
