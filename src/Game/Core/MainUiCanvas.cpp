/*
 * Binds the permanent views from the layout and builds the parts that the page manager works with.
 * DeclareFields has to have filled the canvas and the layers before Init, which uses them
 * unchecked. Init then makes a page controller, a loader and a layer controller, and passes all
 * three to the PageManager. The two free functions reach the canvas through MainApp, so other code
 * needs no reference of its own.
 */
#include "Game/Core/MainUiCanvas.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Screen.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/TimeOutView.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/NetworkLogin.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/MainMenu/MainRightMenuView.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Game/Modules/SeasonEvent/EventMilestoneNotificationBar.h"
#include "Game/Runtime/PageManager/Controllers/MultiHolderLayerController.h"
#include "Game/Runtime/PageManager/Loader/PageLoaders.h"
#include "Game/Util/ScreenTapDetector.h"

namespace Zorvala {

ZORVALA_COMPONENT(MainUiCanvas);

void MainUiCanvas::DeclareFields(Fields& fields) {
    fields.Required("canvas", _canvas);
    fields.Required("layers", _layers);
    fields.Required("uiBlockerView", UiBlockerView);
    fields.Required("uiWhiteBlockerView", UiWhiteBlockerView);
    fields.Required("robotLoaderView", RobotLoaderView);
    fields.Required("timeOutView", TimeOutView);
    fields.Required("sceneTransitionView", SceneTransitionView);
    fields.Required("uiTransitionView", UiTransitionView);
    fields.Required("mainMenuView", MainMenuView);
    fields.Required("mainLeftMenuView", MainLeftMenuView);
    fields.Required("mainRightMenuView", MainRightMenuView);

    fields.Required("collectResourceView", CollectResourceView);

    fields.Required("eventMilestoneNotificationBar", EventMilestoneNotificationBar);

    fields.Required("screenTapDetector", ScreenTapDetector);

    fields.Required("networkLogin", NetworkLogin);
}

void MainUiCanvas::Init(const Ref<Camera>& uiCamera) {
    _canvas->SetWorldCamera(uiCamera);
    World::Get<Screen>().SetBarColor(ThemeColor("ink"));

    _pageController = MakeRef<Zorvala::PageController>();
    _pageLoader = MakeRef<AddressablePageLoader>();
    _layerController = MakeRef<MultiHolderLayerController>();
    // Holders are added in the order of the layout's list, so reordering that list changes which
    // node stands for which layer.
    for (const Ref<Node>& layer : _layers) _layerController->AddHolder(layer);

    // Comes last, so that the manager receives a layer controller which has its holders already.
    PageManager& pages = PageManager::Instance();
    pages.SetPageLoader(_pageLoader);
    pages.SetPageController(_pageController);
    pages.SetLayerController(_layerController);
}

const Ref<MainUiCanvas>& MainCanvas() {
    return MainApp::Instance().MainUiCanvas();
}

ScopeGuard BlockInput() {
    // Before the canvas exists there is nothing to block, and the caller gets an empty guard, so
    // it need not test for the canvas itself.
    return MainCanvas() ? MainCanvas()->UiBlockerView->Hold() : ScopeGuard();
}

}  // namespace Zorvala
