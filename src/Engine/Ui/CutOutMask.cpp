/*
 * Paints a plain colour around a hole as three nested rings: a rim that fades in, a filler from
 * the rounded rim to its square box, and the rest out to the node's edges. The hole itself gets no
 * polygons.
 */
#include "Engine/Ui/CutOutMask.h"

#include "Engine/Render/Painter.h"
#include "Engine/Ui/Outline.h"

namespace Zorvala {
namespace {

Rect Grown(const Rect& area, float amount) {
    return {area.Min - Vec2{amount, amount}, area.Max + Vec2{amount, amount}};
}

// Joins points by index, so both outlines need equally many points in the same order; the last
// quad wraps round to the first point.
void PaintRing(Painter& painter, const Outline& inner, Color innerColor, const Outline& outer, Color outerColor) {
    const std::size_t count = inner.Points().size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const std::array<Corner, 4> corners{{{inner.Points()[i], {}, innerColor},
                                             {outer.Points()[i], {}, outerColor},
                                             {outer.Points()[next], {}, outerColor},
                                             {inner.Points()[next], {}, innerColor}}};
        painter.DrawPolygon(nullptr, corners);
    }
}

}  // namespace

ZORVALA_COMPONENT(CutOutMask);

void CutOutMask::DeclareFields(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("radius", Radius);
    fields.Optional("padding", Padding);
    fields.Optional("softness", Softness);
}

void CutOutMask::PaintAroundHole(Painter& painter, Color color) const {
    const Ref<Node>& node = GetNode();
    // Needs a living target, which HasHole tells.
    const Rect target = _target->WorldRect();
    const Rect hole =
        Grown({node->InverseTransformPoint(target.Min).XY(), node->InverseTransformPoint(target.Max).XY()}, Padding);
    // With a padding of 12 and a softness of 18, the rim ends 30 units beyond the target.
    const Rect rim = Grown(hole, Softness);
    const Rect area = node->LocalRect();
    // Takes in the rim as well, so the last ring does not fold over when the hole reaches past the
    // node's edge.
    const Rect whole{{std::min(area.Min.X, rim.Min.X), std::min(area.Min.Y, rim.Min.Y)},
                     {std::max(area.Max.X, rim.Max.X), std::max(area.Max.Y, rim.Max.Y)}};

    const Outline rimOutline = Outline::Rounded(rim, Radius + Softness);
    const Outline rimBox = Outline::Rounded(rim, 0);
    // Only the alpha differs across the rim, so the colour keeps its hue as it fades.
    PaintRing(painter, Outline::Rounded(hole, Radius), color.WithAlpha(0), rimOutline, color);
    PaintRing(painter, rimOutline, color, rimBox, color);
    PaintRing(painter, rimBox, color, Outline::Rounded(whole, 0), color);
}

}  // namespace Zorvala
