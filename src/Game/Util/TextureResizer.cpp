/*
 * Shrinks pictures by averaging blocks of source pixels. FitTexture first settles the target size,
 * then fills a new picture pixel by pixel, each from its own block of the source.
 */
#include "Game/Util/TextureResizer.h"

#include "Base/Math.h"

namespace Zorvala::TextureResizer {
namespace {

struct PixelSize {
    int Width;
    int Height;
};

// Starts from the longer side, never above the source's own size, then corrects whichever side
// still sticks out. For 1000x500 in a 100x40 box, the width gives 100x50, and the height then
// brings it to 80x40.
PixelSize FittedSize(const Picture& source, int maxWidth, int maxHeight) {
    // The other side in whole numbers, so that a side that falls halfway goes to the even neighbour.
    const auto scaled = [](int side, int to, int from) {
        return static_cast<int>(DivideRoundingHalfToEven(int64_t{side} * to, from));
    };
    const auto byWidth = [&](int width) { return PixelSize{width, scaled(width, source.Height, source.Width)}; };
    const auto byHeight = [&](int height) { return PixelSize{scaled(height, source.Width, source.Height), height}; };

    PixelSize size = source.Width > source.Height ? byWidth(std::min(source.Width, maxWidth))
                                                  : byHeight(std::min(source.Height, maxHeight));
    if (size.Width > maxWidth) size = byWidth(maxWidth);
    if (size.Height > maxHeight) size = byHeight(maxHeight);
    // A very thin picture can round to nothing: 2000x1 at width 100 has a height of 0.05, which
    // becomes 0 and is raised to 1.
    return {std::max(size.Width, 1), std::max(size.Height, 1)};
}

/// Sets one pixel of the smaller picture to the mean of the source's pixels under it.
void Average(const Picture& source, Picture& target, int x, int y) {
    // Each block ends where the next begins, so no source pixel is skipped or counted twice. Going
    // from 5 columns to 2, the blocks are columns 0 to 1 and 2 to 4.
    const int left = x * source.Width / target.Width;
    const int right = (x + 1) * source.Width / target.Width;
    const int top = y * source.Height / target.Height;
    const int bottom = (y + 1) * source.Height / target.Height;

    for (int channel = 0; channel < source.Channels; ++channel) {
        int64_t sum = 0;
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column) sum += source.At(column, row)[channel];
        }
        target.At(x, y)[channel] = static_cast<uint8_t>(sum / std::max(1, (right - left) * (bottom - top)));
    }
}

}  // namespace

Picture FitTexture(Picture sourceTexture, int maxWidth, int maxHeight) {
    const bool fits = sourceTexture.Width <= maxWidth && sourceTexture.Height <= maxHeight;
    // Leaving here with an empty picture also keeps its sides out of the divisions in FittedSize.
    if (fits || sourceTexture.Pixels.empty()) return sourceTexture;

    const PixelSize size = FittedSize(sourceTexture, maxWidth, maxHeight);
    Picture fitted(size.Width, size.Height, sourceTexture.Channels);
    for (int y = 0; y < fitted.Height; ++y) {
        for (int x = 0; x < fitted.Width; ++x) Average(sourceTexture, fitted, x, y);
    }
    return fitted;
}

}  // namespace Zorvala::TextureResizer
