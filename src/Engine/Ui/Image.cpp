/*
 * Draws a sprite or a plain fill through a SpriteBrush and tests touches against the picture's own
 * area. Draw takes one of four ways: around a mask's hole, sliced, tiled or stretched. An override
 * sprite affects drawing alone; the preferred size, the native size and the touch test go by the
 * sprite that was set.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Texture.h"
#include "Engine/Ui/CutOutMask.h"

namespace Zorvala {

ZORVALA_COMPONENT(Image);

void Image::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    const bool namesSprite = fields.Optional("sprite", _sprite);
    fields.Optional("mode", Mode);
    fields.Optional("fill", Fill);
    // Goes through the setter, so an amount from the layout is clamped as well and turns on a
    // rightward fill if there is no direction.
    if (float amount = 1; fields.Optional("fillAmount", amount)) SetFillAmount(amount);
    fields.Optional("fillStart", FillStart);
    fields.Optional("spriteScale", SpriteScale);
    fields.Optional("radius", Radius);
    fields.Optional("flipX", FlipX);
    fields.Optional("flipY", FlipY);
    fields.Optional("alphaHitThreshold", AlphaHitThreshold);

    const bool hasGradient = fields.Optional("gradient", Gradient);
    // Only the presence of a colour matters here, its text is dropped. The blank sprite is needed
    // because Draw returns early without one.
    if (std::string color; !namesSprite && (hasGradient || fields.Optional("color", color))) {
        _sprite = MakeRef<Zorvala::Sprite>();
        _sprite->Size = {1, 1};
    }
}

void Image::SetSprite(Ref<Zorvala::Sprite> sprite) {
    const Vec2 sizeBefore = PreferredSize();
    _sprite = std::move(sprite);
    // Swapping one 64 by 64 sprite for another raises nothing.
    if (PreferredSize() != sizeBefore) PreferredSizeChanged();
}

void Image::SetSprite(const std::string& address) {
    SetSprite(World::Get<Assets>().LoadSprite(address));
}

void Image::SetNativeSize() {
    if (_sprite) GetNode()->SetSize(_sprite->Size);
}

void Image::SetFillAmount(float amount) {
    // Written so that NaN fails the comparison and becomes 0; 1.7 becomes 1.
    _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (Fill == ImageFill::None) Fill = ImageFill::Right;
}

void Image::OnCreate() {
    const Ref<Node>& node = GetNode();
    // Anchors that coincide add nothing to the size, so a zero delta then leaves the node with
    // none.
    const bool hasNoSize = node->SizeDelta() == Vec2() && node->AnchorMin() == node->AnchorMax();
    if (hasNoSize && _sprite && _sprite->Texture) SetNativeSize();
}

void Image::Draw(Painter& painter) {
    const Ref<Zorvala::Sprite>& shown = _overrideSprite ? _overrideSprite : _sprite;
    if (!shown) return;
    const Rect area = Area();
    if (area.Empty()) return;
    // Only a sprite without a texture looks for a mask. The hole's painting replaces the brush, so
    // gradient, fill and radius play no part in it.
    if (const Ref<CutOutMask> mask = shown->Texture ? nullptr : GetComponent<CutOutMask>(); mask && mask->HasHole()) {
        mask->PaintAroundHole(painter, Color());
        return;
    }

    const SpriteBrush brush{painter,     *shown,    area,   Color(), Gradient, Fill,
                            _fillAmount, FillStart, Radius, FlipX,   FlipY};
    // A sprite without borders falls through to Stretch even in Sliced mode.
    const bool isSliced = (Mode == ImageMode::Auto || Mode == ImageMode::Sliced) && shown->Border != Insets();
    if (isSliced) {
        brush.Slice(SpriteScale);
    } else if (Mode == ImageMode::Tiled) {
        brush.Tile(shown->Size * SpriteScale, TileOffset);
    } else {
        brush.Stretch(PictureArea(*shown));
    }
}

bool Image::ContainsLocal(Vec2 point) const {
    if (!Area().Contains(point)) return false;
    if (AlphaHitThreshold <= 0 || !_sprite || !_sprite->Texture) return true;

    const Rect picture = PictureArea(*_sprite);
    const float x = InverseLerp(picture.Min.X, picture.Max.X, point.X);
    const float y = InverseLerp(picture.Min.Y, picture.Max.Y, point.Y);
    // Mirrors the point as the picture is mirrored: with FlipX, a touch at 0.2 reads the texel at
    // 0.8.
    const Vec2 texel = _sprite->TexelAt({FlipX ? 1 - x : x, FlipY ? 1 - y : y});
    return picture.Contains(point) && _sprite->Texture->AlphaAt(texel) >= AlphaHitThreshold;
}

Rect Image::PictureArea(const Zorvala::Sprite& sprite) const {
    const Rect area = Area();
    if (Mode != ImageMode::Fit && Mode != ImageMode::Cover) return area;
    const float byWidth = area.Width() / sprite.Size.X;
    const float byHeight = area.Height() / sprite.Size.Y;
    // In an area of 200 by 100, a 50 by 50 sprite has the scales 4 and 2: Fit takes 2 and gives
    // 100 by 100, Cover takes 4 and gives 200 by 200, reaching past the area.
    const Vec2 half =
        sprite.Size * (Mode == ImageMode::Fit ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight)) / 2;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace Zorvala
