/*
 * Opens the title page on the default layer when the scene starts.
 */
#include "Game/Modules/StartScene/StartScene.h"

#include "Game/Core/PageOpening.h"
#include "Game/Modules/StartScene/PageStart.h"

namespace Zorvala {

ZORVALA_COMPONENT(StartScene);

void StartScene::Start() {
    PageOpening::OpenPage<PageStart>(PageLayer::Default);
}

}  // namespace Zorvala
