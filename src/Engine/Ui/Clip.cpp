/*
 * Narrows the draw state's clip to the screen box around the node's rectangle.
 */
#include "Engine/Ui/Clip.h"

#include "Engine/Render/Painter.h"
#include "Engine/Ui/Outline.h"

namespace Zorvala {

ZORVALA_COMPONENT(Clip);

void Clip::DeclareFields(Fields& fields) {
    fields.Optional("fade", Fade);
}

void Clip::Affect(DrawState& state, const View& view) const {
    const Outline outline = Outline::Of(GetNode()->LocalRect());
    // Starts inside out so that corners can only widen it. With a clip from 0 to 100 and a node
    // from 150 to 200, the box spans 100 to 200 and the intersection is empty.
    Rect box{state.Clip.Max, state.Clip.Min};
    for (const Vec2 corner : outline.Points()) {
        const Vec2 point = view.ToScreen(state.ToWorld.Point(corner));
        box.Min = {std::min(box.Min.X, point.X), std::min(box.Min.Y, point.Y)};
        box.Max = {std::max(box.Max.X, point.X), std::max(box.Max.Y, point.Y)};
    }
    state.Clip = state.Clip.Intersection(box);
    if (Fade != Insets{}) state.Fade = {box, Fade};
}

}  // namespace Zorvala
