/*
 * Maps points between the world and the screen for one camera, and keeps the camera in the
 * renderer's list while it is enabled. CurrentView and ScreenToWorld both build on Centre and
 * ScreenUnitsPerUnit, one multiplying where the other divides, so a change to either mapping must
 * be made in both.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"

namespace Zorvala {

ZORVALA_COMPONENT(Camera);

std::vector<Ref<Camera>> Camera::All() {
    return World::Get<Renderer>().Cameras();
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : World::Get<Renderer>().Cameras()) {
        if (camera->Projection != CameraProjection::Ui) return camera;
    }
    return nullptr;
}

void Camera::DeclareFields(Fields& fields) {
    fields.Optional("projection", Projection);
    fields.Optional("depth", Depth);
    fields.Optional("layer", Layer);
    fields.Optional("fieldOfView", FieldOfView);
    fields.Optional("orthographicSize", OrthographicSize);
    fields.Optional("frame", Frame);
    fields.Optional("background", Background);
}

View Camera::CurrentView() const {
    const Vec2 screenSize = World::Get<Screen>().Size();
    View view = View::Flat(screenSize);
    if (Projection == CameraProjection::Ui) return view;

    Affine& lens = view.Projection;
    lens.Origin = {Centre(), 1};
    lens.AxisX = lens.AxisX * ScreenUnitsPerUnit();
    lens.AxisY = lens.AxisY * ScreenUnitsPerUnit();
    // In perspective w is the distance, where otherwise it is 1.
    if (Projection == CameraProjection::Perspective) std::swap(lens.AxisZ, lens.Origin);

    // The inverse pose acts first and brings world points into the camera's space, where the lens
    // then applies.
    const Affine pose = GetNode()->LocalToWorld();
    return {lens * pose.Inverse(), pose.AxisX.Normalized(), pose.AxisY.Normalized()};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float distance) const {
    if (Projection == CameraProjection::Ui) return screen - World::Get<Screen>().Size() / 2;
    const Vec2 offset = screen - Centre();
    // A screen offset spans more of the world the farther away it is. With a 60 degree view, half
    // the design height covers about 5.77 units at distance 10.
    const float spread = Projection == CameraProjection::Perspective ? distance : 1;
    return GetNode()->TransformPoint({offset * spread / ScreenUnitsPerUnit(), distance});
}

void Camera::OnEnable() {
    World::Get<Renderer>().Add(this);
}

void Camera::OnDisable() {
    World::Get<Renderer>().Remove(this);
}

Vec2 Camera::Centre() const {
    const Vec2 size = World::Get<Screen>().Size();
    // On a screen 200 taller than the design, Frame 0 adds nothing to half the design height, 0.5
    // adds 100 and 1 adds 200.
    return {size.X / 2, Screen::kDesignHeight / 2 + Frame * (size.Y - Screen::kDesignHeight)};
}

float Camera::ScreenUnitsPerUnit() const {
    const bool isPerspective = Projection == CameraProjection::Perspective;
    return Screen::kDesignHeight / 2 /
           (isPerspective ? std::tan(FieldOfView * kDegreesToRadians / 2) : OrthographicSize);
}

}  // namespace Zorvala
