/*
 * Start puts a scene's cameras into the shared stack and sets its sky, and OnDestroy takes them
 * out again.
 */
#include "Game/Modules/Battle/Scene/BaseSceneController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Game/Core/CameraManager.h"
#include "Game/MainApp.h"

namespace Zorvala {

void BaseSceneController::DeclareFields(Fields& fields) {
    fields.Required("sceneCamera", _sceneCamera);
    fields.Optional("overUiCamera", _overUiCamera);
    fields.Optional("skyBoxSprite", _skyBox);
}

void BaseSceneController::Start() {
    CameraManager& cameras = CameraManager::Instance();
    if (_overUiCamera) cameras.AddCamera(_overUiCamera, false);
    // Position 0 puts the scene camera ahead of those already in the stack, the over-UI camera
    // included.
    cameras.InsertCamera(0, _sceneCamera);
    World::Get<Renderer>().SetBackdrop(_skyBox);
}

void BaseSceneController::OnDestroy() {
    // During shutdown the shared camera stack and renderer are left alone.
    if (MainApp::Quitting()) return;

    CameraManager& cameras = CameraManager::Instance();
    cameras.RemoveCamera(_overUiCamera, false);
    cameras.RemoveCamera(_sceneCamera, false);
    cameras.UpdateCameraStack();
    World::Get<Renderer>().SetBackdrop(nullptr);
}

}  // namespace Zorvala
