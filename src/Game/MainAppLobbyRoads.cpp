/*
 * Builds the scene requests that lead to the lobby or the title, with coroutines as their
 * callbacks, and passes the roll button's events on to the lobby page. The ways into the lobby
 * here share `OpenLobbyAsync`, which waits for the page before it shows the menus. The first
 * tutorial is the exception in timing: it runs on its own after the scene change has ended, and
 * builds the lobby itself under a second cover.
 */
#include "Engine/Core/Guard.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/DailyPages.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/IAP/PagePopupBundle.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Game/Modules/Progression/PageDailyLogins.h"
#include "Game/Modules/Tutorial/InitialTutorialPlayer.h"
#include "Game/Modules/Upgrade/PageGachaponUnlockAnim.h"

// The roads into the lobby and back to the title, and the roll button's way to the machine.
namespace Zorvala {
namespace {

Task<> HideMainMenuView() {
    // The reference keeps the view alive over both waits. The bottom menu starts to hide only
    // after the top one has gone.
    const Ref<MainMenuView> menu = MainApp::Instance().MainMenuView();
    co_await menu->HideTopMenuAsync();
    co_await menu->HideBottomMenuAsync();
}

Task<> OpenLobbyAsync() {
    co_await PageManager::WaitUntilPageTransitedIn(PageLobby::Open());
    PageLobby::ShowMenus();
}

Task<> LoadLobbyUiAsync() {
    co_await OpenLobbyAsync();
    const Ref<GachaponController> machine = GachaponController::Instance();
    // The automatic mode is kept in the inventory, so the controller of the newly loaded lobby has
    // to be told of it.
    if (!machine || !GachaponInventory::Instance().IsAutoMode()) co_return;
    machine->SetAutoRoll(true, false);
    machine->CheckAutoRoll();
}

Task<> LoadLobbyUiWithGachaponUnlockAsync(int newGachaponId) {
    co_await OpenLobbyAsync();
    // Waits until the animation page is removed, so that the tutorial does not start while it is
    // still open.
    co_await PageManager::WaitUntilPageIsRemoved(
        PageManager::Instance().OpenSimpleZorvalaPage<PageGachaponUnlockAnim>(newGachaponId, PageLayer::Overlay));
    TutorialManager::Instance().TriggerTutorialViaGachaponLevelUp(nullptr);
}

Task<> PlayInitialTutorialAsync() {
    bool hasFailed = false;
    try {
        co_await MakeRef<InitialTutorialPlayer>()->StartInitialTutorial();
    } catch (...) {
        // It plays again at the next start. Until then the player is not to be left among its pages.
        ReportError("The first tutorial", std::current_exception());
        // Only noted here, because a coroutine cannot await inside a catch handler. The pages are
        // cleared below, once the cover is in.
        hasFailed = true;
    }

    // Input stays blocked until the cover has opened again at the end of this task.
    const ScopeGuard blocker = BlockInput();
    co_await MainCanvas()->SceneTransitionView->TransitInAsync();
    if (hasFailed) PageManager::Instance().ClearPages();
    // A failure is caught here so that the transit out below still runs; otherwise the player
    // would be left behind the cover.
    try {
        co_await LoadLobbyUiAsync();
    } catch (...) {
        ReportError("Opening the lobby", std::current_exception());
    }
    co_await MainCanvas()->SceneTransitionView->TransitOutAsync();
}

/// The lobby is built only after the tutorial. The cover opens once its first page has had time to come in.
Task<> StartInitialTutorialAsync() {
    constexpr int kHeadStartMs = 1000;
    // Not awaited, or the scene change would last as long as the whole tutorial. The change waits
    // only for the delay that is returned.
    PlayInitialTutorialAsync().Forget();
    return Delay(kHeadStartMs);
}

Task<> ShowDailyAsync() {
    if (FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::DailyLogin)) {
        // Each page has to be removed before the next one opens, so the popups come one at a time:
        // with two bundle groups, the second shows after the first is closed.
        co_await PageManager::WaitUntilPageIsRemoved(
            PageManager::Instance().OpenSimpleZorvalaPage<PageDailyLogins>(false, PageLayer::Dialogue));
    }

    // A locked shop ends the round here, with no bundles offered.
    if (!FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::Shop)) co_return;
    for (const auto& [group, bundles] : BundleManager::Instance().GetPopupBundles())
        co_await PageManager::WaitUntilPageIsRemoved(PagePopupBundle::Open(bundles));
}

}  // namespace

void ShowDaily() {
    ShowDailyAsync().Forget();
}

void MainApp::ExitToStartPage() {
    GoToScene(
        {.SceneName = "StartScene", .SceneLoadStart = {this, &MainApp::ClearUi}, .ScenePreLoad = &HideMainMenuView});
}

// The tutorial takes precedence: with both flags set it plays and the daily pages are left out.
void MainApp::ExitToLobby(bool showDaily, bool initialTutorial) {
    GoToScene({.SceneName = "LobbyScene",
               .SceneLoadStart = {this, &MainApp::ClearUi},
               .ScenePostLoad = initialTutorial ? &StartInitialTutorialAsync : &LoadLobbyUiAsync,
               .SceneLoadEnd = showDaily && !initialTutorial ? Callback<>(&ShowDailyAsync) : nullptr});
}

void MainApp::ExitToLobbyWithGachaponUnlock(int newGachaponId) {
    GoToScene({.SceneName = "LobbyScene",
               .SceneLoadStart = {this, &MainApp::ClearUi},
               .ScenePostLoad = [newGachaponId] { return LoadLobbyUiWithGachaponUnlockAsync(newGachaponId); }});
}

ScopeGuard MainApp::PauseGachapon() {
    DisableGachapon();
    // Guards add up: with two of them alive the counter is 2, and after the first ends it is 1, so
    // the machine is still paused. The application object must outlive the guard.
    return ScopeGuard([this] { EnableGachapon(); });
}

// Without an open lobby page, or during a pause, the press is dropped and not kept for later.
void MainApp::RollPressed() {
    if (const auto lobby = PageManager::Find<PageLobby>(); lobby && !IsGachaponPaused()) lobby->RollPressed();
}

void MainApp::RollReleased() {
    if (const auto lobby = PageManager::Find<PageLobby>(); lobby && !IsGachaponPaused()) lobby->RollReleased();
}

// Unlike the roll button, this also works during a pause.
void MainApp::MultiplierClicked() {
    if (const auto lobby = PageManager::Find<PageLobby>()) lobby->MultiplierClicked();
}

bool MainApp::IsFreeRoll() const {
    return GachaponInventory::IsFreeRoll();
}

}  // namespace Zorvala
