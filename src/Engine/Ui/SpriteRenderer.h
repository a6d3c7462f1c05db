#pragma once

#include "Engine/Ui/Image.h"

namespace Zorvala {

/// A sprite in the world, standing on its own pivot at its own size, whatever the node's rectangle.
/// Under a canvas it is not drawn, so a rig can run there unseen while an image mirrors its sprite.
class SpriteRenderer : public Image {
public:
    SpriteRenderer() { SetRaycast(false); }

    void DeclareFields(Fields& fields) override;
    void Affect(DrawState& state, const View& view) const override;

    /// The sprite's design units to one world unit.
    float PixelsPerUnit = 100;
    /// As that of `Sorting`, for this node and those below.
    std::optional<int> Order;

protected:
    void OnCreate() override {}
    void Draw(Painter& painter) override;
    Rect Area() const override;
};

}  // namespace Zorvala
