/*
 * Turns a coverage picture into a signed distance field. Two grids are seeded with squared
 * distances, one to the shape and one to the background, then solved, and the difference of their
 * roots is stored as a byte around mid-range.
 */
#include "Engine/Render/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Zorvala {
namespace {

// Stands for "no distance known". Cells this high add no parabola, and a line made only of them is
// left as it is.
constexpr float kFar = 1e9f;

/// A grid of squared distances, solved exactly by the lower envelope of parabolas along each column and row.
class SquaredDistances {
public:
    SquaredDistances(int width, int height, float initial)
        : _width(width),
          _height(height),
          _cells(static_cast<std::size_t>(width) * height, initial),
          _envelope(std::max(width, height) + 1) {}

    float& operator[](int cell) { return _cells[cell]; }

    // Squared distances add up across the axes: the columns leave dy² in each cell, and the rows
    // then find the least dx² + dy².
    void Solve() {
        for (int x = 0; x < _width; ++x) {
            SolveLine(x, _width, _height);
        }
        for (int y = 0; y < _height; ++y) {
            SolveLine(y * _width, 1, _width);
        }
    }

private:
    struct Parabola {
        float Apex;
        float Height;
        float LowestFrom;
    };

    // Each known cell is a parabola with its apex at that cell, and the new value is the lowest
    // parabola there. Apexes 0 and 4 with heights 0 and 4 cross at (4 / 4 + 4 + 0) / 2 = 2.5, so
    // the second counts from cell 3 on.
    void SolveLine(int first, int stride, int length) {
        Parabola* envelope = _envelope.data();
        float* cells = _cells.data();
        int count = 0;
        for (int i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), cells[first + i * stride], -kFar};
            if (next.Height >= kFar) {
                continue;
            }
            for (; count > 0; --count) {
                const Parabola& last = envelope[count - 1];
                next.LowestFrom = ((next.Height - last.Height) / (next.Apex - last.Apex) + next.Apex + last.Apex) / 2;
                // If the new parabola wins from no later than where the last one began, the last
                // is lowest nowhere and is dropped.
                if (next.LowestFrom > last.LowestFrom) {
                    break;
                }
            }
            envelope[count++] = next;
        }
        for (int i = 0, lowest = 0; i < length && count > 0; ++i) {
            while (lowest + 1 < count && envelope[lowest + 1].LowestFrom < static_cast<float>(i)) {
                ++lowest;
            }
            const float offset = static_cast<float>(i) - envelope[lowest].Apex;
            cells[first + i * stride] = envelope[lowest].Height + offset * offset;
        }
    }

    int _width;
    int _height;
    std::vector<float> _cells;
    std::vector<Parabola> _envelope;
};

int RoundUpToEven(int value) {
    return value + value % 2;
}

}  // namespace

Picture MakeDistanceField(const Picture& coverage, int spread) {
    Picture field(RoundUpToEven(coverage.Width + 2 * spread), RoundUpToEven(coverage.Height + 2 * spread),
                  Picture::kAlphaOnly);
    SquaredDistances toShape(field.Width, field.Height, kFar);
    // Starts at 0 because the margin around the coverage is all background.
    SquaredDistances toBackground(field.Width, field.Height, 0);

    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            // A partly covered pixel tells how far the edge is from its centre.
            const int alpha = coverage.AlphaAt(x, y);
            const float depth = static_cast<float>(alpha) / 255.0f - 0.5f;
            const int cell = (y + spread) * field.Width + x + spread;
            // Alpha 64 gives a depth of about -0.25: 0.062 to the shape and 0 to the background.
            // Alpha 191 gives the reverse.
            toShape[cell] = alpha == 0 ? kFar : depth < 0 ? depth * depth : 0;
            toBackground[cell] = alpha == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    toShape.Solve();
    toBackground.Solve();

    for (int cell = 0; cell < field.Width * field.Height; ++cell) {
        const float depth = std::sqrt(toBackground[cell]) - std::sqrt(toShape[cell]);
        // With a spread of 4, a depth of 0 gives 0.5 and is stored as 128, a depth of 2 gives 0.75
        // and 191, and 4 or more gives 255. An empty shape stays far away everywhere and clamps to
        // 0.
        const float value = std::clamp(0.5f + depth / static_cast<float>(2 * spread), 0.0f, 1.0f);
        field.Pixels[cell] = static_cast<std::uint8_t>(std::lround(value * 255));
    }
    return field;
}

}  // namespace Zorvala
