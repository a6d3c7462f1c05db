#include "Engine/Scene/Scenes.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Pages/PagePetSelection.h"
#include "Game/Modules/Battle/Scene/BattleSceneController.h"
#include "Game/Modules/MainMenu/MainMenuView.h"

// The roads into the battle and discovery scenes, and from a battle back to the page that it started from.
namespace Zorvala {

namespace {

Task<> LoadBattleUiAsync(Ref<SBattle> battle) {
    PageManager& pages = PageManager::Instance();
    const auto pageBattle =
        co_await PageManager::WaitUntilPageTransitedIn<PageBattle>(pages.OpenPage<PageBattle>(PageLayer::Default));
    const auto pagePetSelection = co_await PageManager::WaitUntilPageTransitedIn<PagePetSelection>(
        pages.OpenSimpleZorvalaPage<PagePetSelection>(battle->Monster, PageLayer::Default));

    const auto scene = World::Get<Scenes>().FindFirst<BattleSceneController>();
    if (!scene) co_return;
    co_await scene->SetStageAsync(battle);
    scene->StartBattle(pageBattle, pagePetSelection, battle);
}

}  // namespace

void MainApp::GoToBattle(Ref<SBattle> battle, bool forceReload) {
    MainMenuView()->HideBottomMenu();
    MainMenuView()->HideTopMenu();
    MainMenuView()->HideSideMenu();
    GoToScene({.SceneName = "BattleScene",
               .ForceReload = forceReload,
               .SceneLoadStart = {this, &MainApp::ClearUi},
               .ScenePostLoad = [battle] { return LoadBattleUiAsync(battle); }});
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
