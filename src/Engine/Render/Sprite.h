#pragma once

#include "Base/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Zorvala {

class FieldValue;
class Texture;
struct Picture;

/// A named region of a texture. The texture stays loaded for as long as one of its sprites is held.
class Sprite : public Object {
public:
    /// A sprite over the whole of a picture made at run time, one design unit to a pixel, with its pivot at the centre.
    static Ref<Sprite> FromPicture(Picture picture);

    /// The texel at a point of the sprite, where (0, 0) is its bottom left corner and (1, 1) its top right.
    Vec2 TexelAt(Vec2 point) const {
        return {Lerp(Texels.Min.X, Texels.Max.X, point.X), Lerp(Texels.Max.Y, Texels.Min.Y, point.Y)};
    }

    /// Empty for a sprite made at run time.
    std::string Address;
    /// Null for a sprite of plain colour.
    std::shared_ptr<Zorvala::Texture> Texture;
    /// Counted from the texture's top left corner.
    Rect Texels;
    /// In design units, as is `Border`.
    Vec2 Size;
    /// The edges that keep their size when the sprite is sliced.
    Insets Border;
    Vec2 Pivot{0.5f, 0.5f};
};

/// In a layout a sprite is its address.
void ReadField(const FieldValue& value, Ref<Sprite>& field);
void ReadField(const FieldValue& value, std::vector<Ref<Sprite>>& field);

}  // namespace Zorvala
