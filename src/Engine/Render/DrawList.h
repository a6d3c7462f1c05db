#pragma once

#include "Base/Math.h"
#include "Engine/Render/Vertex.h"

#include <span>
#include <vector>

namespace Zorvala {

class Texture;

/// Lets what is drawn fade out towards the edges of a box, over these lengths inside each edge; a length of 0 keeps
/// its edge sharp.
struct EdgeFade {
    /// In screen points.
    Rect Box;
    Insets Lengths;

    bool IsNone() const { return Lengths == Insets{}; }
    constexpr bool operator==(const EdgeFade&) const = default;
};

/// One draw call: a run of triangles that share a clip rectangle, an edge fade and a few textures.
struct DrawBatch {
    static constexpr int kMaxTextures = 4;

    std::array<Texture*, kMaxTextures> Textures{};
    int TextureCount = 0;
    /// In screen points.
    Rect Clip;
    EdgeFade Fade;
    /// Its shapes use colour effects, which take a longer shader.
    bool HasEffects = false;
    /// Holds shapes that cover much of the screen.
    bool IsLarge = false;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// The triangles of one frame, in drawing order. It keeps its memory between frames and does not own its textures.
class DrawList {
public:
    /// Empties the list for a screen of this size, in points, and of so many pixels to a point.
    void Reset(Vec2 screenSize, float pixelsPerUnit);

    const Rect& Clip() const { return _clip; }
    void SetClip(const Rect& clip) { _clip = clip; }
    void SetFade(const EdgeFade& fade) { _fade = fade; }

    /// Adds a convex polygon, unless it lies wholly outside the clip rectangle. Without a texture it is plain colour.
    /// An atlas learns from it whether it is drawn large enough for its full picture to be read.
    void AddPolygon(Texture* texture, std::span<const Vertex> corners, bool hasEffects);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const DrawBatch> Batches() const { return _batches; }

private:
    Rect VisibleBounds(std::span<const Vertex> corners) const;
    DrawBatch& BatchFor(Texture* texture, bool hasEffects, bool isLarge);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    Rect _clip;
    EdgeFade _fade;
    float _largeArea = 0;
    float _pixelsPerUnit = 1;
};

}  // namespace Zorvala
