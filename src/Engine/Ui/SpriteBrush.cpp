/*
 * Breaks a sprite into patches, each a rectangle to fill paired with the region of the sprite that
 * fills it. Stretch, Slice and Tile choose the patches, and PaintPatch cuts them to the fill and
 * to the gradient's bands. PaintPiece then draws a plain quad where it can, and a polygon for
 * round corners or a round fill. Cuts are made in unflipped space; points are mirrored only as
 * they are handed to the painter.
 */
#include "Engine/Ui/SpriteBrush.h"

#include "Engine/Render/Painter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Gradient.h"
#include "Engine/Ui/Outline.h"

namespace Zorvala {
namespace {

constexpr int kGlitchStrips = 12;
constexpr float kSmallestTile = 4;

/// A region of the sprite (0 to 1, y up) stretched over a rectangle.
struct Patch {
    Rect Area;
    Rect Region;
};

// Reflects about the centre of the whole area rather than of the patch, so sliced and tiled
// patches change places as well as turning over.
Vec2 Mirror(const SpriteBrush& brush, Vec2 point) {
    const Vec2 mirrored = brush.Area.Min + brush.Area.Max - point;
    return {brush.FlipX ? mirrored.X : point.X, brush.FlipY ? mirrored.Y : point.Y};
}

// Takes the unmirrored point. Pieces are skipped when empty and lie within their patch, so the
// divisions have a width and a height to work with.
Vec2 TexelAt(const SpriteBrush& brush, const Patch& patch, Vec2 point) {
    const Vec2 offset = point - patch.Area.Min;
    const Vec2 share{offset.X / patch.Area.Width(), offset.Y / patch.Area.Height()};
    return brush.Source.TexelAt(patch.Region.Min + patch.Region.Size() * share);
}

// Measured over the brush's whole area, so one gradient runs unbroken across all slices or tiles.
Color ColorAt(const SpriteBrush& brush, float y) {
    if (brush.Gradient.empty()) return brush.Tint;
    return brush.Tint * SampleGradient(brush.Gradient, InverseLerp(brush.Area.Max.Y, brush.Area.Min.Y, y));
}

Rect UncoveredArea(const SpriteBrush& brush) {
    Rect area = brush.Area;
    // With a width of 200 and a fill of 0.25, 150 is covered: Right keeps the 50 at the left end,
    // Left the 50 at the right. None and the round fills match no case and keep the whole area.
    const Vec2 covered = area.Size() * (1 - brush.FillAmount);
    if (brush.Fill == ImageFill::Right) area.Max.X -= covered.X;
    if (brush.Fill == ImageFill::Left) area.Min.X += covered.X;
    if (brush.Fill == ImageFill::Up) area.Max.Y -= covered.Y;
    if (brush.Fill == ImageFill::Down) area.Min.Y += covered.Y;
    return area;
}

bool IsSector(const SpriteBrush& brush) {
    // A full turn has no edges to cut, so it takes the simpler paths.
    return (brush.Fill == ImageFill::Clockwise || brush.Fill == ImageFill::CounterClockwise) && brush.FillAmount < 1;
}

void PaintOutline(const SpriteBrush& brush, const Patch& patch, const Outline& outline) {
    std::array<Corner, Outline::kCapacity> corners;
    std::size_t count = 0;
    for (const Vec2 point : outline.Points()) {
        // Colours are given only at the corners, so an outline must lie within a single gradient
        // band to show the stops between.
        corners[count++] = {Mirror(brush, point), TexelAt(brush, patch, point), ColorAt(brush, point.Y)};
    }
    if (count >= 3) brush.Target.DrawPolygon(brush.Source.Texture.get(), std::span(corners).first(count));
}

/// A sector wider than half a turn is not convex, so it is painted as two halves.
void PaintSector(const SpriteBrush& brush, const Patch& patch, const Outline& outline) {
    const auto ray = [&](float degrees) {
        // Sine for X and cosine for Y put 0 degrees at the top and turn clockwise. Scaling by the
        // area's size stretches the angles with it: 45 degrees points at the corner even in a wide
        // rectangle.
        return Vec2{std::sin(degrees * kDegreesToRadians), std::cos(degrees * kDegreesToRadians)} * brush.Area.Size();
    };
    const float sweep = 360 * brush.FillAmount;
    // Both directions are painted clockwise from `start`. Counterclockwise from 0 with a fill of
    // 0.25 sweeps 90 degrees from -90, which is the upper left quarter, in halves from -90 to -45
    // and from -45 to 0.
    const float start = brush.Fill == ImageFill::Clockwise ? brush.FillStart : brush.FillStart - sweep;
    for (const float from : {start, start + sweep / 2}) {
        Outline half = outline;
        // The left of the reversed first ray is its clockwise side, and the left of the second ray
        // is its counterclockwise side; what passes both cuts is the wedge between them.
        half.KeepLeftOf(brush.Area.Center(), -ray(from));
        half.KeepLeftOf(brush.Area.Center(), ray(from + sweep / 2));
        PaintOutline(brush, patch, half);
    }
}

void PaintPiece(const SpriteBrush& brush, const Patch& patch, const Rect& piece) {
    if (piece.Empty()) return;
    if (brush.CornerRadius <= 0 && !IsSector(brush)) {
        brush.Target.DrawQuad(brush.Source.Texture.get(), {Mirror(brush, piece.Min), Mirror(brush, piece.Max)},
                              {TexelAt(brush, patch, piece.Min), TexelAt(brush, patch, piece.Max)},
                              ColorAt(brush, piece.Min.Y), ColorAt(brush, piece.Max.Y));
        return;
    }
    // Starts from the brush's area, not the piece, so that only the outer corners are rounded and
    // the edges between patches stay straight.
    Outline outline =
        brush.CornerRadius > 0 ? Outline::Rounded(brush.Area, brush.CornerRadius) : Outline::Of(brush.Area);
    outline.KeepInside(piece);
    if (IsSector(brush)) {
        PaintSector(brush, patch, outline);
    } else {
        PaintOutline(brush, patch, outline);
    }
}

/// The strip at `index`, from the bottom, of `count` equal ones.
Rect StripOf(const Rect& area, int index, int count) {
    // Neighbouring strips work out their common edge by the same sum, so they meet without a gap.
    const auto edge = [&](int i) {
        return Lerp(area.Min.Y, area.Max.Y, static_cast<float>(i) / static_cast<float>(count));
    };
    return {{area.Min.X, edge(index)}, {area.Max.X, edge(index + 1)}};
}

void PaintPatch(const SpriteBrush& brush, const Patch& patch) {
    if (brush.Fill != ImageFill::None && brush.FillAmount <= 0) return;
    const Rect visible = patch.Area.Intersection(UncoveredArea(brush));
    // A quad blends only between its ends, so each pair of neighbouring stops needs a band: three
    // stops make two. The cast comes before the subtraction, as an unsigned size of 0 would wrap
    // round; no stops or one give a single band.
    const int bands = std::max(static_cast<int>(brush.Gradient.size()) - 1, 1);
    for (int band = 0; band < bands; ++band) {
        PaintPiece(brush, patch, bands == 1 ? visible : visible.Intersection(StripOf(brush.Area, band, bands)));
    }
}

void PaintTorn(const SpriteBrush& brush, const Rect& picture, const Material& material) {
    for (int strip = 0; strip < kGlitchStrips; ++strip) {
        const float noise = std::sin(static_cast<float>(strip) * 12.9f + material.GlitchSize * 78.2f);
        // The ninth power leaves most strips almost still and throws a few far: a noise of 0.5
        // becomes 0.002, one of 0.9 becomes 0.39. Being odd, it keeps the sign, so strips move
        // both ways. The same GlitchSize gives the same tear.
        const Vec2 shift{std::pow(noise, 9.0f) * material.GlitchAmount / 100 * picture.Width(), 0};
        const Rect area = StripOf(picture, strip, kGlitchStrips);
        const Patch patch{{area.Min + shift, area.Max + shift}, StripOf({{0, 0}, {1, 1}}, strip, kGlitchStrips)};
        // Goes past PaintPatch, whose cut to the brush's area would trim the shifted strips.
        PaintPiece(brush, patch, patch.Area);
    }
}

}  // namespace

void SpriteBrush::Stretch(const Rect& picture) const {
    if (Target.CurrentMaterial().GlitchAmount > 0) {
        PaintTorn(*this, picture, Target.CurrentMaterial());
    } else {
        PaintPatch(*this, {picture, {{0, 0}, {1, 1}}});
    }
}

void SpriteBrush::Slice(float scale) const {
    const Insets& border = Source.Border;
    const Vec2 borders{border.Left + border.Right, border.Top + border.Bottom};
    // A sprite without borders along one axis is a bar: its caps stay round at any thickness.
    if (borders.Y <= 0) scale = Area.Height() / Source.Size.Y;
    if (borders.X <= 0) scale = Area.Width() / Source.Size.X;
    // Both axes share one scale, so the corners keep their shape. Borders of 40 and 40 at scale 1
    // in a width of 60 bring it down to 0.75, or 30 each.
    if (borders.X * scale > Area.Width()) scale = Area.Width() / borders.X;
    if (borders.Y * scale > Area.Height()) scale = Area.Height() / borders.Y;

    const Vec2 low{border.Left, border.Bottom};
    const Vec2 high{border.Right, border.Top};
    const Vec2 perUnit{1 / Source.Size.X, 1 / Source.Size.Y};
    // `edges` in the area and `cuts` in the sprite go together index by index; a border of 20 in a
    // sprite 100 wide cuts at 0.2.
    const std::array<Vec2, 4> edges{Area.Min, Area.Min + low * scale, Area.Max - high * scale, Area.Max};
    const std::array<Vec2, 4> cuts{Vec2{0, 0}, low * perUnit, Vec2{1, 1} - high * perUnit, Vec2{1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Patch patch{{{edges[column].X, edges[row].Y}, {edges[column + 1].X, edges[row + 1].Y}},
                              {{cuts[column].X, cuts[row].Y}, {cuts[column + 1].X, cuts[row + 1].Y}}};
            // A missing border gives cells of no size, which would divide by zero below.
            if (patch.Area.Empty()) continue;
            const Vec2 natural = patch.Region.Size() * Source.Size * scale;
            // How many times smaller than its natural size the patch is drawn, on the tighter
            // axis: 60 units in a width of 30 give 2.
            Target.SetSqueeze(std::max(natural.X / patch.Area.Width(), natural.Y / patch.Area.Height()));
            PaintPatch(*this, patch);
        }
    }
    // The painter keeps the setting, so it is put back for whatever is drawn next.
    Target.SetSqueeze(1);
}

void SpriteBrush::Tile(Vec2 tile, Vec2 offset) const {
    // Tiles of no size would also keep the loops below from ever advancing.
    if (tile.X < kSmallestTile || tile.Y < kSmallestTile) return;
    // Steps back whole tiles until the first starts at or before the left edge: an offset of 30
    // with tiles of 100 starts at -70. The top likewise starts at or above the upper edge.
    // PaintPatch trims what sticks out.
    const float left = Area.Min.X + offset.X - std::ceil(offset.X / tile.X) * tile.X;
    const float top = Area.Max.Y + offset.Y - std::floor(offset.Y / tile.Y) * tile.Y;
    for (Vec2 corner{left, top}; corner.Y > Area.Min.Y; corner = {left, corner.Y - tile.Y}) {
        for (; corner.X < Area.Max.X; corner.X += tile.X) {
            PaintPatch(*this, {{{corner.X, corner.Y - tile.Y}, {corner.X + tile.X, corner.Y}}, {{0, 0}, {1, 1}}});
        }
    }
}

}  // namespace Zorvala
