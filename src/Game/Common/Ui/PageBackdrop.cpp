/*
 * Points the canvas on its node, if there is one, at the interface camera on creation.
 */
#include "Game/Common/Ui/PageBackdrop.h"

#include "Engine/Render/Canvas.h"
#include "Game/Core/CameraManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageBackdrop);

void PageBackdrop::OnCreate() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetWorldCamera(CameraManager::Instance().UiCamera());
}

}  // namespace Zorvala
