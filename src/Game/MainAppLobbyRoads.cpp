#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"

// The roads into the lobby and back to the title, and the roll button's way to the machine.
namespace Zorvala {

void MainApp::ExitToStartPage() {
    // TODO(MainMenuView): HideMainMenuView before the load
    GoToScene({.SceneName = "StartScene", .SceneLoadStart = {this, &MainApp::ClearUi}});
}

void MainApp::ExitToLobby(bool showDaily, bool initialTutorial) {
    // TODO(PageLobby): LoadLobbyUiAsync or StartInitialTutorialAsync after the load, ShowDaily at the end
    GoToScene({.SceneName = "LobbyScene", .SceneLoadStart = {this, &MainApp::ClearUi}});
}

void MainApp::ExitToLobbyWithGachaponUnlock(int newGachaponId) {
    // TODO(PageGachaponUnlockAnim): LoadLobbyUiWithGachaponUnlockAsync after the load
    ExitToLobby();
}

ScopeGuard MainApp::PauseGachapon() {
    DisableGachapon();
    return ScopeGuard([this] { EnableGachapon(); });
}

void MainApp::RollPressed() {
    // TODO(PageLobby): forward the press unless the machine is paused
}

void MainApp::RollReleased() {
    // TODO(PageLobby): forward the release unless the machine is paused
}

void MainApp::MultiplierClicked() {
    // TODO(PageLobby): forward the click
}

bool MainApp::IsFreeRoll() const {
    return GachaponInventory::IsFreeRoll();
}

}  // namespace Zorvala
