#pragma once

#include "Base/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Vertex.h"

#include <span>
#include <vector>

namespace Zorvala {

class DrawList;
class Sprite;
class Texture;

/// How the world is seen: through a camera, or flat as a canvas is.
struct View {
    /// Takes a world point to (x, y, w); its screen point is (x / w, y / w).
    Affine Projection;
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};

    /// The view of the canvases: the world's origin is the middle of the screen, and a unit is a design unit.
    static View Flat(Vec2 screenSize) { return {.Projection = {.AxisZ = {}, .Origin = {screenSize / 2, 1}}}; }

    Vec2 ToScreen(Vec3 world) const {
        const Vec3 point = Projection.Point(world);
        return point.XY() / point.Z;
    }
};

/// One corner of a shape.
struct Corner {
    Vec2 Position;
    Vec2 Texel;
    Color Tint;
};

/// What a graphic draws with. Shapes are given in the space of its node; the painter projects them and applies the
/// graphic's material and the opacity of its groups.
class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    /// A frame that is kept, such as a screenshot, waits for pictures that are still being made.
    void BeginFrame(float pixelsPerUnit, double seconds, bool isKept);
    bool IsKept() const { return _isKept; }
    void SetView(const View& view) { _view = view; }
    const View& CurrentView() const { return _view; }
    /// `bounds` is what the material's shine crosses.
    void BeginGraphic(const Affine& nodeToWorld, const Rect& bounds, const Material& material, float opacity);

    /// Draws what follows in another space; `Affine{}` is the world's.
    void SetTransform(const Affine& toWorld) { _toScreen = _view.Projection * toWorld; }
    void SetAdditive(bool additive) { _material.Additive = additive; }
    /// Keeps what follows sharp although it is squeezed by this factor along one axis; 1 for not at all.
    void SetSqueeze(float squeeze);
    /// Draws what follows as distance-field glyphs that end at `edge` (0 to 1), the whole range of the field spanning
    /// `rangeInUnits`. An edge of 0 goes back to pictures.
    void SetGlyphEdge(float edge, float rangeInUnits);

    /// The whole sprite, turned counter-clockwise about its centre.
    void DrawSprite(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color);
    /// The same at a point of the world, facing the camera.
    void DrawBillboard(const Sprite& sprite, Vec3 worldCentre, Vec2 size, float degrees, Color color);
    /// `texels.Min` goes to the area's `Min` corner. Without a texture the quad is plain colour.
    void DrawQuad(Texture* texture, const Rect& area, const Rect& texels, Color bottom, Color top);
    /// A convex polygon.
    void DrawPolygon(Texture* texture, std::span<const Corner> corners);

    const Material& CurrentMaterial() const { return _material; }

private:
    Vertex Project(const Corner& corner) const;
    float PixelsPerLocalUnit() const;

    DrawList& _list;
    View _view;
    Affine _toScreen;
    Rect _bounds;
    Material _material;
    Shading _shading;
    bool _hasEffects = false;
    float _opacity = 1;
    float _pixelsPerUnit = 1;
    bool _isFlickerDip = false;
    bool _isKept = false;
    std::vector<Vertex> _polygon;
};

}  // namespace Zorvala
