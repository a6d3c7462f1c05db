/*
 * Gathers polygons into one vertex and one index list, cut into batches that each share a clip, a
 * fade and a set of textures. Reset must run first, since it sets the clip and the scale that
 * AddPolygon reads. Only the last batch is ever added to, which keeps the shapes in the order they
 * were given.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Render/LevelOfDetail.h"
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <limits>

namespace Zorvala {
namespace {

/// A software rasteriser pays for every texture of a batch at each pixel, so a shape that covers more than
/// this share of the screen is drawn with only what it needs itself.
constexpr float kLargeShare = 0.1f;

// Gives TextureCount, the next free slot, when the batch does not hold the texture.
int SlotOf(const DrawBatch& batch, const Texture* texture) {
    int slot = 0;
    while (slot < batch.TextureCount && batch.Textures[slot] != texture) {
        ++slot;
    }
    return slot;
}

bool Accepts(const DrawBatch& batch, const Texture* texture, bool hasEffects, bool isLarge) {
    if (batch.HasEffects != hasEffects) return false;
    if (isLarge || batch.IsLarge) {
        return isLarge == batch.IsLarge && batch.Textures[0] == texture;
    }
    // A shape without a texture needs no slot, so it fits even a full batch. Otherwise the batch
    // must hold the texture already or have a slot left.
    return texture == nullptr || SlotOf(batch, texture) < DrawBatch::kMaxTextures;
}

std::uint8_t ClaimSlot(DrawBatch& batch, Texture* texture) {
    if (texture == nullptr) {
        return Shading::kNoTexture;
    }
    const int slot = SlotOf(batch, texture);
    if (slot == batch.TextureCount) {
        batch.Textures[batch.TextureCount++] = texture;
    }
    return static_cast<std::uint8_t>(slot);
}

}  // namespace

void DrawList::Reset(Vec2 screenSize, float pixelsPerUnit) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip = {{}, screenSize};
    _fade = {};
    _largeArea = screenSize.X * screenSize.Y * kLargeShare;
    _pixelsPerUnit = pixelsPerUnit;
}

void DrawList::AddPolygon(Texture* texture, std::span<const Vertex> corners, bool hasEffects) {
    const Rect bounds = VisibleBounds(corners);
    // Leaving here, before BatchFor, keeps an unseen shape from opening a batch or taking a
    // texture slot.
    if (bounds.Empty()) {
        return;
    }
    if (texture != nullptr && !texture->IsFullPictureRead() && ReadsFullPicture(corners, _pixelsPerUnit)) {
        texture->NoteFullPictureRead();
    }
    DrawBatch& batch = BatchFor(texture, hasEffects, bounds.Width() * bounds.Height() > _largeArea);
    // The slot counts within the chosen batch, so it can be claimed only after BatchFor.
    const std::uint8_t slot = ClaimSlot(batch, texture);

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vertex& corner : corners) {
        _vertices.emplace_back(corner).Style.Slot = slot;
    }
    // A fan around the first corner, which suits convex shapes. Four corners from vertex 10 give
    // 10, 11, 12 and 10, 12, 13; fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        _indices.push_back(first);
        _indices.push_back(first + i - 1);
        _indices.push_back(first + i);
    }
    batch.IndexCount = static_cast<std::uint32_t>(_indices.size()) - batch.FirstIndex;
}

Rect DrawList::VisibleBounds(std::span<const Vertex> corners) const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    std::size_t behindCamera = 0;
    for (const Vertex& corner : corners) {
        behindCamera += corner.W <= 0 ? 1 : 0;
        const Vec2 point{corner.X / corner.W, corner.Y / corner.W};
        low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
        high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
    }
    // Dividing by a W of zero or less gives no usable screen point. With some corners behind the
    // camera the whole clip is taken as the bounds, and with all of them behind nothing is drawn.
    if (behindCamera > 0) {
        return behindCamera == corners.size() ? Rect{} : _clip;
    }
    return _clip.Intersection({low, high});
}

DrawBatch& DrawList::BatchFor(Texture* texture, bool hasEffects, bool isLarge) {
    // An earlier batch that would fit is not looked for, as joining it would draw this shape
    // beneath those added since.
    if (_batches.empty() || _batches.back().Clip != _clip || _batches.back().Fade != _fade ||
        !Accepts(_batches.back(), texture, hasEffects, isLarge)) {
        _batches.push_back({.Clip = _clip,
                            .Fade = _fade,
                            .HasEffects = hasEffects,
                            .IsLarge = isLarge,
                            .FirstIndex = static_cast<std::uint32_t>(_indices.size())});
    }
    return _batches.back();
}

}  // namespace Zorvala
