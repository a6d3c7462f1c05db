#pragma once

#include "Engine/Ui/Graphic.h"

namespace Zorvala {

/// Whether the pointing hand, turned as it is drawn, lies over any point of a grid over the box. The hand is its
/// finger, its knuckles and its palm with the cuff, in the units of its picture from the fingertip.
inline bool HandCovers(const Ref<Node>& hand, const Rect& box) {
    const Rect parts[] = {{{-20, -91}, {21, 4}}, {{-20, -91}, {73, -48}}, {{-48, -179}, {95, -90}}};
    for (int i = 0; i <= 12; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const Vec3 point{box.Min.X + box.Width() * i / 12, box.Min.Y + box.Height() * j / 4, 0};
            const Vec2 local = hand->InverseTransformPoint(point).XY();
            if (std::ranges::any_of(parts, [&](const Rect& part) { return part.Contains(local); })) return true;
        }
    }
    return false;
}

/// The box around whatever is drawn of the node and below it.
inline Rect DrawnRect(const Ref<Node>& node) {
    std::optional<Rect> box;
    for (const Ref<Graphic>& drawn : node->GetComponentsInChildren<Graphic>()) {
        const Rect rect = drawn->GetNode()->WorldRect();
        if (!box) box = rect;
        box = Rect{{std::min(box->Min.X, rect.Min.X), std::min(box->Min.Y, rect.Min.Y)},
                   {std::max(box->Max.X, rect.Max.X), std::max(box->Max.Y, rect.Max.Y)}};
    }
    return box.value_or(Rect{});
}

}  // namespace Zorvala
