#pragma once

#include "Engine/Render/Renderable.h"

namespace Zorvala {

class Camera;

/// The root of a piece of interface. Its node is kept as large as the screen and centred on the world's origin, a world
/// unit to a design unit, and its subtree is drawn flat, in sibling order. Inside another canvas it is a plain node.
class Canvas : public Renderable {
public:
    /// The running root canvases, back to front.
    static std::vector<Ref<Canvas>> All();
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec3 world);

    void DeclareFields(Fields& fields) override;
    void Affect(DrawState& state, const View& view) const override { state.IsCanvas = true; }

    /// The camera whose place in the stack the canvas takes. Without one it is drawn over all cameras.
    Ref<Camera> WorldCamera() const { return _camera.Lock(); }
    void SetWorldCamera(const Ref<Camera>& camera);

    void FitToScreen();

    /// Among the canvases of one camera, the lowest is at the back.
    int Order = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsRoot() const;

    Weak<Camera> _camera;
};

}  // namespace Zorvala
