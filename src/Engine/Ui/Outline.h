#pragma once

#include "Base/Math.h"

#include <array>
#include <span>

namespace Zorvala {

/// A small convex polygon, counter-clockwise, that can be cut down without allocating.
class Outline {
public:
    static constexpr int kStepsPerCorner = 8;
    static constexpr int kCapacity = 4 * (kStepsPerCorner + 1) + 8;

    static Outline Of(const Rect& area);
    /// Always of the same number of points, starting at the right end of the top right corner.
    static Outline Rounded(const Rect& area, float radius);

    /// Keeps what lies to the left of the line that runs through `point` along `direction`.
    void KeepLeftOf(Vec2 point, Vec2 direction);
    void KeepInside(const Rect& area);

    std::span<const Vec2> Points() const { return std::span(_points).first(_count); }

private:
    void Add(Vec2 point);

    std::array<Vec2, kCapacity> _points;
    std::size_t _count = 0;
};

}  // namespace Zorvala
