#include "Game/Core/MainUiCanvas.h"

#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Runtime/PageManager/Controllers/MultiHolderLayerController.h"
#include "Game/Runtime/PageManager/Loader/PageLoaders.h"

namespace Zorvala {

ZORVALA_COMPONENT(MainUiCanvas);

void MainUiCanvas::DeclareFields(Fields& fields) {
    fields.Required("layers", _layers);
    fields.Required("uiBlockerView", UiBlockerView);
    fields.Required("uiWhiteBlockerView", UiWhiteBlockerView);
    fields.Required("robotLoaderView", RobotLoaderView);
    // TODO(TimeOutView): declare its field
    // TODO(MainMenuView): declare its field and those of the two side menus

    // TODO(CollectResourceView): declare its field

    // TODO(EventMilestoneNotificationBar): declare its field

    // TODO(ScreenTapDetector): declare its field

    // TODO(NetworkLogin): declare its field
}

void MainUiCanvas::Init(const Ref<Camera>& uiCamera) {
    const auto layerController = MakeRef<MultiHolderLayerController>();
    for (const Ref<Node>& layer : _layers) layerController->AddHolder(layer);

    PageManager& pages = PageManager::Instance();
    pages.SetPageLoader(MakeRef<AddressablePageLoader>());
    pages.SetPageController(MakeRef<PageController>());
    pages.SetLayerController(layerController);
}

const Ref<MainUiCanvas>& MainCanvas() {
    return MainApp::Instance().MainUiCanvas();
}

ScopeGuard BlockInput() {
    return MainCanvas() ? MainCanvas()->UiBlockerView->Hold() : ScopeGuard();
}

}  // namespace Zorvala
