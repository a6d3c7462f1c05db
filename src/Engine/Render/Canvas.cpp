/*
 * Keeps a root canvas's node as large as the screen and at the world's origin, and lists it with
 * the renderer while enabled. The two static conversions are mere shifts by half the screen, which
 * holds because of that placing.
 */
#include "Engine/Render/Canvas.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"

namespace Zorvala {

ZORVALA_COMPONENT(Canvas);

std::vector<Ref<Canvas>> Canvas::All() {
    return World::Get<Renderer>().Canvases();
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) {
    return screen - World::Get<Screen>().Size() / 2;
}

Vec2 Canvas::WorldToScreen(Vec3 world) {
    return world.XY() + World::Get<Screen>().Size() / 2;
}

void Canvas::DeclareFields(Fields& fields) {
    fields.Optional("camera", _camera);
    fields.Optional("order", Order);
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    _camera = camera;
}

void Canvas::FitToScreen() {
    const Ref<Node>& node = GetNode();
    const Vec2 size = World::Get<Screen>().Size();
    if (node->Size() != size) node->SetSize(size);
    if (node->WorldPosition() != Vec3()) node->SetWorldPosition({});
}

void Canvas::OnCreate() {
    if (IsRoot()) FitToScreen();
}

void Canvas::OnEnable() {
    if (IsRoot()) World::Get<Renderer>().Add(this);
}

void Canvas::OnDisable() {
    // Does not ask IsRoot, so a canvas added as a root is still removed if it has since moved
    // under another.
    World::Get<Renderer>().Remove(this);
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode()->Parent();
    return parent == nullptr || !parent->GetComponentInParent<Canvas>();
}

}  // namespace Zorvala
