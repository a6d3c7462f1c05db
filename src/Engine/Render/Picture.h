#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zorvala {

/// Pixels in memory, top row first: RGBA with straight alpha, or one channel of alpha.
struct Picture {
    static constexpr int kRgba = 4;
    static constexpr int kAlphaOnly = 1;

    int Width = 0;
    int Height = 0;
    int Channels = kRgba;
    std::vector<std::uint8_t> Pixels;

    Picture() = default;
    /// Fully transparent.
    Picture(int width, int height, int channels = kRgba);

    std::uint8_t* At(int x, int y) { return Pixels.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + Offset(x, y); }
    std::uint8_t AlphaAt(int x, int y) const { return At(x, y)[Channels - 1]; }

    /// Half as wide and half as high, each pixel the mean of four.
    Picture Halved() const;
    void PremultiplyAlpha();

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * Channels; }
};

}  // namespace Zorvala
