/*
 * Creates the UI camera on a child node of its own, far below the origin, and adds it to the
 * camera stack.
 */
#include "Game/Core/CameraManager.h"

#include "Engine/Render/Camera.h"

namespace Zorvala {

void CameraManager::Init() {
    const Ref<Node> node = Node::Create("UICamera", GetNode());
    node->SetLocalPosition({0, -10000, 0});
    _uiCamera = node->AddComponent<Camera>();
    _uiCamera->Projection = CameraProjection::Ui;
    _uiCamera->Layer = "UI";
    _uiCamera->Background = Color::Rgb(0xFFFFFF);
    AddCamera(_uiCamera);
}

}  // namespace Zorvala
