#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/SpriteBrush.h"

namespace Zorvala {

/// `Auto` slices a sprite that has borders and stretches any other. `Fit` and `Cover` keep its shape: the first shows
/// all of it, the second fills the rectangle and crops the rest.
ZORVALA_ENUM(ImageMode, Auto, Stretch, Sliced, Fit, Cover, Tiled);

/// Shows a sprite in its node's rectangle; a node that its layout gives no size takes the sprite's.
/// With a `color` or a `gradient` but no `sprite` in the layout it is a plain fill. Otherwise no sprite shows nothing.
class Image : public Graphic {
public:
    Image() { SetRaycast(true); }

    void DeclareFields(Fields& fields) override;

    const Ref<Zorvala::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(Ref<Zorvala::Sprite> sprite);
    /// An empty address clears the image.
    void SetSprite(const std::string& address);
    /// Shown in place of the sprite, which stays set, until it is cleared with none.
    void SetOverrideSprite(Ref<Zorvala::Sprite> sprite) { _overrideSprite = std::move(sprite); }
    /// Gives the node the sprite's size.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    /// From 0 to 1. An image without a `Fill` direction fills to the right.
    void SetFillAmount(float amount);

    Vec2 PreferredSize(float maxWidth = 0) const override { return _sprite ? _sprite->Size : Vec2(); }

    ImageMode Mode = ImageMode::Auto;
    ImageFill Fill = ImageFill::None;
    /// Where a round fill starts, in degrees clockwise from the top.
    float FillStart = 0;
    /// Scales the borders of a sliced sprite and the tiles of a tiled one.
    float SpriteScale = 1;
    Vec2 TileOffset;
    /// Rounds the corners off, without smoothing: for pictures under a frame.
    float Radius = 0;
    bool FlipX = false;
    bool FlipY = false;
    /// From top to bottom.
    std::vector<Zorvala::Color> Gradient;
    /// Above 0, touches land only where the sprite is at least this opaque.
    float AlphaHitThreshold = 0;

protected:
    void OnCreate() override;
    void Draw(Painter& painter) override;
    bool ContainsLocal(Vec2 point) const override;
    /// What the image is drawn into.
    virtual Rect Area() const { return GetNode()->LocalRect(); }

private:
    /// Where the whole of an unsliced sprite lies.
    Rect PictureArea(const Zorvala::Sprite& sprite) const;

    Ref<Zorvala::Sprite> _sprite;
    Ref<Zorvala::Sprite> _overrideSprite;
    float _fillAmount = 1;
};

}  // namespace Zorvala
