/*
 * Gives its node the main camera's rotation at each late update, so the picture stays parallel to
 * the screen.
 */
#include "Game/Modules/Battle/Scene/Billboard.h"

#include "Engine/Render/Camera.h"

namespace Zorvala {

ZORVALA_COMPONENT(Billboard);

void Billboard::Start() {
    _mainCamera = Camera::Main();
}

void Billboard::LateUpdate() {
    if (!_mainCamera) return;

    Affine pose = _mainCamera->GetNode()->LocalToWorld();
    // Brings the camera's axes into the parent's space, because the angles set below are local.
    if (const Node* parent = GetNode()->Parent()) pose = parent->LocalToWorld().Inverse() * pose;
    const Vec3 forward = pose.AxisZ.Normalized();
    // A forward of (1, 0, 0) gives a yaw of atan2(1, 0), which is 90 degrees.
    const Vec3 radians{-std::asin(forward.Y), std::atan2(forward.X, forward.Z), std::atan2(pose.AxisX.Y, pose.AxisY.Y)};
    GetNode()->SetEulerAngles(radians / kDegreesToRadians);
}

}  // namespace Zorvala
