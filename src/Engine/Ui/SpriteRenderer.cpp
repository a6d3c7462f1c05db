/*
 * Draws through Image, but in a rectangle worked out from the sprite's own size and pivot instead
 * of the node's.
 */
#include "Engine/Ui/SpriteRenderer.h"

#include "Engine/Render/Canvas.h"

namespace Zorvala {

ZORVALA_COMPONENT(SpriteRenderer);

void SpriteRenderer::DeclareFields(Fields& fields) {
    Image::DeclareFields(fields);
    fields.Optional("pixelsPerUnit", PixelsPerUnit);
    fields.Optional("order", Order);
}

void SpriteRenderer::Affect(DrawState& state, const View& view) const {
    state.Order = Order.value_or(state.Order);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!GetNode()->GetComponentInParent<Canvas>()) Image::Draw(painter);
}

Rect SpriteRenderer::Area() const {
    if (!Sprite()) return {};
    const Vec2 size = Sprite()->Size / PixelsPerUnit;
    const Vec2 pivot = Sprite()->Pivot;
    // Flipping mirrors the pivot too, so it stays at the node's origin: 2 units wide with a pivot
    // of 0.25, the sprite starts at -0.5, or at -1.5 when flipped.
    const Vec2 corner = -size * Vec2{FlipX ? 1 - pivot.X : pivot.X, FlipY ? 1 - pivot.Y : pivot.Y};
    return {corner, corner + size};
}

}  // namespace Zorvala
