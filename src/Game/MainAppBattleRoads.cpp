/*
 * Each road gives `GoToScene` a scene name and callbacks for the stages of the change, and the
 * coroutines in this file are the callbacks that open the pages and set up the scene. Callbacks
 * and coroutines hold their ids and objects by value, because they run after the road has
 * returned. The roads back to the lobby open its pages from the bottom up, so that the player
 * lands on the detail page with the selection pages beneath it. The roads to the battle and to
 * discovery need the main menu to be there, since they hide parts of it first.
 */
#include "Engine/Scene/Scenes.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceGachaponTrial.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Adventure/DiscoverySceneController.h"
#include "Game/Modules/Adventure/PageDiscovery.h"
#include "Game/Modules/Adventure/StageManager.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Pages/PagePetSelection.h"
#include "Game/Modules/Battle/Scene/BattleSceneController.h"
#include "Game/Modules/Dungeon/PageDungeonDetail.h"
#include "Game/Modules/Dungeon/PageDungeonSelection.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/Raid/PageRaidDetail.h"
#include "Game/Modules/Raid/PageRaidSelection.h"
#include "Game/Modules/Raid/RaidManager.h"
#include "Game/Modules/Trials/PageGachaponTrialSelection.h"
#include "Game/Modules/Trials/PageMonsterTrialSelection.h"
#include "Game/Modules/Trials/PageTrialMissionDetail.h"

// The roads into the battle and discovery scenes, and from a battle back to the page that it started from.
namespace Zorvala {

namespace {

// Equals the default argument of `GoToDiscovery`; the two have to change together.
constexpr int kNoRaid = -1;

Task<> LoadBattleUiAsync(Ref<SBattle> battle) {
    PageManager& pages = PageManager::Instance();
    const auto pageBattle =
        co_await PageManager::WaitUntilPageTransitedIn<PageBattle>(pages.OpenPage<PageBattle>(PageLayer::Default));
    // The selection page opens only once the battle page is in. Both are waited for because
    // `StartBattle` is handed the two pages.
    const auto pagePetSelection = co_await PageManager::WaitUntilPageTransitedIn<PagePetSelection>(
        pages.OpenSimpleZorvalaPage<PagePetSelection>(battle->Monster, PageLayer::Default));

    const auto scene = World::Get<Scenes>().FindFirst<BattleSceneController>();
    // Without a controller in the scene the two pages stay open and no battle is started.
    if (!scene) co_return;
    // The stage has to be finished before the battle starts on it.
    co_await scene->SetStageAsync(battle);
    scene->StartBattle(pageBattle, pagePetSelection, battle);
}

Task<> LoadDiscoveryUiAsync() {
    co_await PageManager::WaitUntilPageTransitedIn(PageManager::Instance().OpenPage<PageDiscovery>(PageLayer::Default));
    // The page is in before the stage is set up. A scene without a controller just ends the step.
    if (const auto scene = World::Get<Scenes>().FindFirst<DiscoverySceneController>()) co_await scene->SetStageAsync();
}

void ShowRaidUi(int raidId) {
    PageManager::Instance().OpenPage<PageRaidSelection>(PageLayer::Dialogue);
    // An unknown raid leaves the player on the selection page.
    if (const auto raid = RaidManager::Instance().GetRaid(raidId)) PageRaidDetail::Open(raid);
    // The bottom menu, which `GoToDiscovery` hid, is not brought back here.
    MainApp::Instance().MainMenuView()->ShowTopMenu();
    MainApp::Instance().MainMenuView()->ShowSideMenu();
}

// Hands the same page back, so that it can be wrapped around an opening call, also inside a wait.
PageHandle Instantly(PageHandle page) {
    page->InstantTransitIn = true;
    return page;
}

Task<> ShowTrialDetail(int monsterId) {
    PageManager& pages = PageManager::Instance();
    // The monster's id is enough: the trial gives the machine's id, and that gives the group for
    // the middle page.
    const auto trial = MakeRef<InstanceMonsterTrial>(monsterId);
    const auto group = MakeRef<InstanceGachaponTrial>(trial->GachaponId());
    Instantly(PageLobby::Open());
    Instantly(pages.OpenPage<PageGachaponTrialSelection>(PageLayer::Overlay));
    Instantly(pages.OpenSimpleZorvalaPage<PageMonsterTrialSelection>(group, PageLayer::Overlay));
    // Only the topmost page is waited for, and the menus appear after it.
    co_await PageManager::WaitUntilPageTransitedIn(
        Instantly(pages.OpenSimpleZorvalaPage<PageTrialMissionDetail>(trial, PageLayer::Overlay)));
    PageLobby::ShowMenus();
}

Task<> ShowDungeonDetail(Ref<InstanceDungeon> dungeon) {
    PageManager& pages = PageManager::Instance();
    Instantly(PageLobby::Open());
    // Unlike on the trial road, both pages are waited for in turn, so the detail page opens only
    // once the selection is in.
    co_await PageManager::WaitUntilPageTransitedIn(Instantly(pages.OpenPage<PageDungeonSelection>(PageLayer::Overlay)));
    co_await PageManager::WaitUntilPageTransitedIn(
        Instantly(pages.OpenSimpleZorvalaPage<PageDungeonDetail>(dungeon, PageLayer::Overlay)));
    PageLobby::ShowMenus();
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
    MainMenuView()->HideBottomMenu();
    GoToScene({.SceneName = "DiscoveryScene",
               .SceneLoadStart = {this, &MainApp::ClearUi},
               .ScenePreLoad = [] { return StageManager::Instance().ApiFetchStage(); },
               .ScenePostLoad = &LoadDiscoveryUiAsync,
               .SceneLoadEnd =
                   [raidId] {
                       // `GoToDiscovery()` passes -1 and stops at the discovery page.
                       // `GoToDiscovery(7)` also opens the raid selection, and the detail page if
                       // there is a raid 7.
                       if (raidId != kNoRaid) ShowRaidUi(raidId);
                   }});
}

void MainApp::ExitToLobbyFromTrialBattle(int monsterId) {
    GoToScene({.SceneName = "LobbyScene", .SceneLoadStart = {this, &MainApp::ClearUi}, .ScenePostLoad = [monsterId] {
                   return ShowTrialDetail(monsterId);
               }});
}

// Takes the dungeon object itself, where the trial road takes an id and builds its trial again.
void MainApp::ExitToLobbyFromDungeonBattle(Ref<InstanceDungeon> dungeon) {
    GoToScene({.SceneName = "LobbyScene", .SceneLoadStart = {this, &MainApp::ClearUi}, .ScenePostLoad = [dungeon] {
                   return ShowDungeonDetail(dungeon);
               }});
}

}  // namespace Zorvala
