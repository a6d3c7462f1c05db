#pragma once

#include "Engine/Render/Painter.h"
#include "Engine/Render/Renderable.h"

namespace Zorvala {

/// A `Ui` camera sees only its canvases, flat, wherever its node is. The others look along their node's z axis.
ZORVALA_ENUM(CameraProjection, Perspective, Orthographic, Ui);

/// Draws one layer of the world, then the canvases that name it. Cameras are stacked by depth, the lowest at the back.
class Camera : public Component {
public:
    /// The running cameras, back to front.
    static std::vector<Ref<Camera>> All();
    /// The backmost camera that sees the world, or none.
    static Ref<Camera> Main();

    void DeclareFields(Fields& fields) override;

    View CurrentView() const;
    Vec2 WorldToScreen(Vec3 world) const { return CurrentView().ToScreen(world); }
    /// The point under a screen point, `distance` in front of the camera. A `Ui` camera gives the point on its
    /// canvases.
    Vec3 ScreenToWorld(Vec2 screen, float distance = 0) const;

    CameraProjection Projection = CameraProjection::Perspective;
    int Depth = 0;
    std::string Layer{DrawState::kWorldLayer};
    /// In degrees, over the design height: a taller or wider screen sees more, as a canvas does.
    float FieldOfView = 60;
    /// Half the design height, in world units.
    float OrthographicSize = 5;
    /// Where the design's frame sits on a screen taller than it: 0 at its foot, 0.5 in its middle, 1 at its top.
    float Frame = 0.5f;
    /// What the backmost camera clears the screen to.
    Color Background = Color::Rgb(0x2A1650);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float ScreenUnitsPerUnit() const;
    /// The screen point that the camera looks through.
    Vec2 Centre() const;
};

}  // namespace Zorvala
