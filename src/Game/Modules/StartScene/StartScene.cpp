#include "Game/Modules/StartScene/StartScene.h"

#include "Game/Core/PageManager.h"
#include "Game/Modules/StartScene/PageStart.h"

namespace Zorvala {

ZORVALA_COMPONENT(StartScene);

void StartScene::Start() {
    PageManager::Instance().OpenPage<PageStart>(PageLayer::Default);
}

}  // namespace Zorvala
