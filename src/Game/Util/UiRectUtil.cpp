/*
 * Places interface nodes by moving points and frames between screen, world and node space. Pointer
 * and camera positions pass through the canvas's world space on their way.
 */
#include "Game/Util/UiRectUtil.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"

namespace Zorvala::UiRectUtil {

Vec2 GetPointerLocalPosition(const Ref<Node>& rect, Vec2 offset) {
    const Input& input = World::Get<Input>();
    const Vec2 pointer = input.IsPointerDown() ? input.PointerPosition() : Vec2();
    return rect->InverseTransformPoint(Canvas::ScreenToWorld(pointer + offset)).XY();
}

void SetPositionToPointer(const Ref<Node>& target, const Ref<Node>& holder, Vec2 offset) {
    target->SetLocalPosition(GetPointerLocalPosition(holder, offset));
}

Vec3 WorldToUISpace(Vec3 worldPos) {
    // Without a main camera the point's own X and Y serve as the interface position.
    const Ref<Camera> camera = Camera::Main();
    return camera ? Canvas::ScreenToWorld(camera->WorldToScreen(worldPos)) : worldPos.XY();
}

void FitTo(const Ref<Node>& target, const Ref<Node>& source) {
    const Node* parent = target->Parent();
    // The source's frame as seen from the target's parent, because the setters below take local
    // values. Under a parent scaled by 2, an unscaled source gives a local scale of 0.5.
    const Affine local = (parent ? parent->LocalToWorld().Inverse() : Affine()) * source->LocalToWorld();
    const Vec2 middle{0.5f, 0.5f};

    // The anchors come first: changing them afterwards would move and resize the node again.
    target->SetAnchors(middle, middle);
    target->SetPivot(source->Pivot());
    target->SetSizeDelta(source->Size());
    target->SetLocalPosition(local.Origin);
    // Only the turn in the plane is carried over, read from where the X axis points: (0, 1) gives
    // 90 degrees.
    target->SetEulerAngles({0, 0, std::atan2(local.AxisX.Y, local.AxisX.X) / kDegreesToRadians});
    target->SetScale({local.AxisX.Length(), local.AxisY.Length(), local.AxisZ.Length()});
}

void Reset(const Ref<Node>& rect) {
    rect->SetLocalPosition({});
    rect->SetScale(1);
    rect->SetEulerAngles({});
}

}  // namespace Zorvala::UiRectUtil
