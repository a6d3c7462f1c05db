#pragma once

#include "Game/Runtime/CameraManager/BaseCameraManager.h"

namespace Zorvala {

/// The camera stack with the permanent UI camera in it. A scene inserts its own camera at 0, behind the UI.
class CameraManager : public BaseCameraManager {
public:
    static CameraManager& Instance() { return Lookup<CameraManager>(); }

    void Init();
    const Ref<Camera>& UiCamera() const { return _uiCamera; }

private:
    Ref<Camera> _uiCamera;
};

}  // namespace Zorvala
