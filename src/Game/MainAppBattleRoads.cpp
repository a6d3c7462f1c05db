#include "Game/MainApp.h"

// The roads into the battle and discovery scenes, and from a battle back to the page that it started from.
namespace Zorvala {

void MainApp::GoToBattle(Ref<SBattle> battle, bool forceReload) {
    // TODO(PageBattle): hide the menus, change to "BattleScene", LoadBattleUiAsync
}

void MainApp::GoToDiscovery(int raidId) {
    // TODO(PageDiscovery): hide the bottom menu, change to "DiscoveryScene", LoadDiscoveryUiAsync, ShowRaidUi
}

void MainApp::ExitToLobbyFromTrialBattle(int monsterId) {
    // TODO(PageTrialMissionDetail): ShowTrialDetail after the load
    ExitToLobby();
}

void MainApp::ExitToLobbyFromDungeonBattle(Ref<InstanceDungeon> dungeon) {
    // TODO(PageDungeonDetail): ShowDungeonDetail after the load
    ExitToLobby();
}

}  // namespace Zorvala
