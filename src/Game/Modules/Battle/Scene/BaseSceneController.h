#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Camera;
class Sprite;

/// Puts a scene's cameras into the stack and shows its sky, for as long as the scene is loaded.
class BaseSceneController : public Component {
public:
    const Ref<Camera>& SceneCamera() const { return _sceneCamera; }
    const Ref<Camera>& OverUiCamera() const { return _overUiCamera; }

    void DeclareFields(Fields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Camera> _sceneCamera;
    Ref<Camera> _overUiCamera;
    Ref<Sprite> _skyBox;
};

}  // namespace Zorvala
