#include "Engine/Render/LevelOfDetail.h"

#include "Base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zorvala {
namespace {

/// With a full chain of levels the device reads the full picture wherever the level of detail, the log2 of texels per
/// pixel less the levels by which it reads finer, is at most this; past it, the first halving or a smaller one.
constexpr float kLastFullLevel = 0.5f;
/// How much nearer than that a draw counts as reading the full picture, so that neither float rounding nor the
/// device's own estimate of the rate can make it read a level other than the one worked out here.
constexpr float kMarginLevels = 1.0f / 16;
/// How much the depths of a triangle's corners may differ, relatively, for it to count as drawn flat on the screen.
constexpr float kFlatDepths = 1e-4f;

Vec2 PixelOf(const Vertex& corner, float pixelsPerUnit) {
    return Vec2{corner.X / corner.W, corner.Y / corner.W} * pixelsPerUnit;
}

/// Texels per pixel: the least that a device may take for the rate, its largest change of either coordinate along
/// either axis of the screen.
float LeastRate(const Vertex& a, const Vertex& b, const Vertex& c, float pixelsPerUnit) {
    const Vec2 origin = PixelOf(a, pixelsPerUnit);
    const Vec2 first = PixelOf(b, pixelsPerUnit) - origin;
    const Vec2 second = PixelOf(c, pixelsPerUnit) - origin;
    const double area = static_cast<double>(first.X) * second.Y - static_cast<double>(second.X) * first.Y;
    if (area == 0) return std::numeric_limits<float>::infinity();  // it covers no pixel
    const auto gradient = [&](float along, float across) {
        return std::max(std::abs((along * second.Y - across * first.Y) / area),
                        std::abs((across * first.X - along * second.X) / area));
    };
    return static_cast<float>(std::max(gradient(b.U - a.U, c.U - a.U), gradient(b.V - a.V, c.V - a.V)));
}

bool TriangleReadsFullPicture(const Vertex& a, const Vertex& b, const Vertex& c, float pixelsPerUnit) {
    const auto [nearest, farthest] = std::minmax({a.W, b.W, c.W});
    // Behind the camera, or in perspective, where the rate changes across the triangle.
    if (nearest <= 0 || farthest - nearest > kFlatDepths * nearest) return true;
    const int sharpen = std::max({a.Style.Sharpen, b.Style.Sharpen, c.Style.Sharpen});
    const float finest = kLastFullLevel + Shading::kFinerLevels + static_cast<float>(sharpen) / 16 + kMarginLevels;
    return LeastRate(a, b, c, pixelsPerUnit) <= std::exp2(finest);
}

}  // namespace

bool ReadsFullPicture(std::span<const Vertex> polygon, float pixelsPerUnit) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        if (TriangleReadsFullPicture(polygon[0], polygon[i - 1], polygon[i], pixelsPerUnit)) return true;
    }
    return false;
}

}  // namespace Zorvala
