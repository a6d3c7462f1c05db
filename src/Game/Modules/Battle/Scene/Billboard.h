#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Camera;

/// Keeps a flat picture facing the scene's camera.
class Billboard : public Component {
private:
    void Start() override;
    void LateUpdate() override;

    Weak<Camera> _mainCamera;
};

}  // namespace Zorvala
