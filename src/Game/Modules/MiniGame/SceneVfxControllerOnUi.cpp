/*
 * Puts up to two cameras into the shared stack on creation and takes the same ones out on
 * destruction. Both fields are optional, so each is checked first, and the stack is rebuilt once
 * after the loop.
 */
#include "Game/Modules/MiniGame/SceneVfxControllerOnUi.h"

#include "Engine/Render/Camera.h"
#include "Game/Core/CameraManager.h"
#include "Game/MainApp.h"

namespace Zorvala {

ZORVALA_COMPONENT(SceneVfxControllerOnUi);

void SceneVfxControllerOnUi::DeclareFields(Fields& fields) {
    fields.Optional("vfxCamera", _vfxCamera);
    fields.Optional("overVfxCamera", _overVfxCamera);
}

void SceneVfxControllerOnUi::OnCreate() {
    CameraManager& cameras = CameraManager::Instance();
    for (const Ref<Camera>& camera : {_overVfxCamera, _vfxCamera}) {
        if (camera) cameras.InsertCamera(1, camera, false);
    }
    cameras.UpdateCameraStack();
}

void SceneVfxControllerOnUi::OnDestroy() {
    // During shutdown the camera manager is not touched at all.
    if (MainApp::Quitting()) return;
    CameraManager& cameras = CameraManager::Instance();
    for (const Ref<Camera>& camera : {_overVfxCamera, _vfxCamera}) {
        if (camera) cameras.RemoveCamera(camera, false);
    }
    cameras.UpdateCameraStack();
}

}  // namespace Zorvala
