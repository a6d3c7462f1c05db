/*
 * Builds plain or rounded rectangles as point lists and trims them with straight cuts, four of
 * them for KeepInside. Rounded relies on the corner order of Of, in which corner 0 is the top
 * right.
 */
#include "Engine/Ui/Outline.h"

namespace Zorvala {

Outline Outline::Of(const Rect& area) {
    Outline outline;
    for (const Vec2 corner : {area.Max, Vec2{area.Min.X, area.Max.Y}, area.Min, Vec2{area.Max.X, area.Min.Y}}) {
        outline.Add(corner);
    }
    return outline;
}

Outline Outline::Rounded(const Rect& area, float radius) {
    // Keeps arcs from overlapping: a 100 by 20 area limits a radius of 30 to 10.
    radius = std::min({radius, area.Width() / 2, area.Height() / 2});
    const Outline centres = Of({area.Min + Vec2{radius, radius}, area.Max - Vec2{radius, radius}});
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            // Corner 1, step 4 gives 12 / 8 of a right angle, 135 degrees.
            const float angle = static_cast<float>(corner * kStepsPerCorner + step) * kPi / 2 / kStepsPerCorner;
            outline.Add(centres._points[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return outline;
}

void Outline::KeepLeftOf(Vec2 point, Vec2 direction) {
    const auto leftness = [&](Vec2 p) { return direction.X * (p.Y - point.Y) - direction.Y * (p.X - point.X); };
    // A copy, since the points are rewritten during the walk.
    const Outline whole = *this;
    _count = 0;
    for (std::size_t i = 0; i < whole._count; ++i) {
        const Vec2 from = whole._points[i];
        const Vec2 to = whole._points[(i + 1) % whole._count];
        const float fromSide = leftness(from);
        const float toSide = leftness(to);
        if (fromSide >= 0) Add(from);
        // Sides of 3 and -1 cross at 3 / 4 of the edge. A corner on the line gives a product of 0
        // and is added just once.
        if (fromSide * toSide < 0) Add(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
}

void Outline::KeepInside(const Rect& area) {
    KeepLeftOf(area.Min, {1, 0});
    KeepLeftOf(area.Min, {0, -1});
    KeepLeftOf(area.Max, {-1, 0});
    KeepLeftOf(area.Max, {0, 1});
}

void Outline::Add(Vec2 point) {
    if (_count < _points.size()) _points[_count++] = point;
}

}  // namespace Zorvala
