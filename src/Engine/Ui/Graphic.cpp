/*
 * Gives graphics their shared drawing and hit testing. Render prepares the painter before Draw
 * adds the shape, and Contains brings a world point into local space for ContainsLocal.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Render/Painter.h"

namespace Zorvala {

void Graphic::DeclareFields(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("alpha", _color.A);
    fields.Optional("raycast", _raycast);
    fields.Optional("grey", _material.GreyscaleBlend);
    fields.Optional("hue", _material.HsvShift);
    fields.Optional("saturation", _material.HsvSaturation);
    fields.Optional("brightness", _material.HsvBright);
    fields.Optional("flash", _material.OverlayBlend);
    fields.Optional("additive", _material.Additive);
}

void Graphic::Render(Painter& painter, const DrawState& state) {
    if (_color.A <= 0) return;
    // Works on a copy, so the surrounding grey affects this draw but not the graphic's own
    // setting.
    Zorvala::Material material = _material;
    material.GreyscaleBlend = std::max(material.GreyscaleBlend, state.Grey);
    painter.BeginGraphic(state.ToWorld, GetNode()->LocalRect(), material, state.Opacity);
    Draw(painter);
}

bool Graphic::Contains(Vec2 worldPoint) const {
    const Affine toWorld = GetNode()->LocalToWorld();
    const Vec2 x = toWorld.AxisX.XY();
    const Vec2 y = toWorld.AxisY.XY();
    const float area = x.X * y.Y - x.Y * y.X;
    const Vec2 offset = worldPoint - toWorld.Origin.XY();
    // Inverts the two axes by cross products: with axes (2, 0) and (0, 2), offset (6, 4) gives
    // (12, 8) / 4 = (3, 2). A node scaled flat has no area and contains nothing.
    return area != 0 && ContainsLocal(Vec2{offset.X * y.Y - offset.Y * y.X, x.X * offset.Y - x.Y * offset.X} / area);
}

}  // namespace Zorvala
