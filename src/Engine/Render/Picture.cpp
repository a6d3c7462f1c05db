/*
 * Allocates pictures, halves them for smaller levels and premultiplies their colours by alpha.
 */
#include "Engine/Render/Picture.h"

#include <algorithm>

namespace Zorvala {

Picture::Picture(int width, int height, int channels)
    : Width(width), Height(height), Channels(channels), Pixels(static_cast<std::size_t>(width) * height * channels) {}

Picture Picture::Halved() const {
    Picture half(std::max(Width / 2, 1), std::max(Height / 2, 1), Channels);
    // A picture one pixel wide has no right neighbour, so its only column is counted twice; the
    // row below is clamped likewise.
    const int right = Width > 1 ? Channels : 0;
    for (int y = 0; y < half.Height; ++y) {
        const std::uint8_t* upper = At(0, y * 2);
        const std::uint8_t* lower = At(0, std::min(y * 2 + 1, Height - 1));
        std::uint8_t* out = half.At(0, y);
        // Each step passes two source pixels. With an odd width the last column is left out: 5
        // pixels become 2.
        for (int x = 0; x < half.Width; ++x, upper += Channels + right, lower += Channels + right) {
            for (int c = 0; c < Channels; ++c) {
                *out++ = static_cast<std::uint8_t>((upper[c] + upper[c + right] + lower[c] + lower[c + right] + 2) / 4);
            }
        }
    }
    return half;
}

// Not to be run twice on one picture: at alpha 128 a colour of 255 becomes 128, then 64.
void Picture::PremultiplyAlpha() {
    if (Channels != kRgba) {
        return;
    }
    const std::uint8_t* end = Pixels.data() + Pixels.size();
    for (std::uint8_t* pixel = Pixels.data(); pixel != end; pixel += kRgba) {
        const int alpha = pixel[3];
        if (alpha != 255) {
            for (int c = 0; c < 3; ++c) {
                pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
            }
        }
    }
}

}  // namespace Zorvala
