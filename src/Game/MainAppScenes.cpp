#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"

namespace Zorvala {

void MainApp::ClearUi() {
    PageManager::Instance().ClearPages();
}

}  // namespace Zorvala
