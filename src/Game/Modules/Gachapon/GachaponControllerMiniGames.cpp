#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MiniGame/MiniGamePages.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"
#include "Game/Modules/MiniGame/PageMiniGameIntro.h"

namespace Zorvala {
namespace {

constexpr int kFreeRollSplashMs = 300;

}  // namespace

Task<> GachaponController::OnOpenMiniGamePageAsync(Ref<InstanceMiniGame> instanceMiniGame, Ref<GachaponBall> pickedBall,
                                                   int topMenuUpdatePauseId) {
    CloseAutoRollBlocker(true);
    const MiniGameType type = instanceMiniGame->MiniGameType();
    const auto covered = std::make_shared<bool>(false);
    const PageHandle intro = PageManager::Instance().OpenPage<PageMiniGameIntro>(
        {.MiniGame = instanceMiniGame, .ScreenWipedOutCallback = [covered] { *covered = true; }}, PageLayer::Overlay);
    co_await WaitUntil([&] { return *covered || intro->HasEnded(); }, Lifetime());
    ReturnBall(pickedBall);

    if (type == MiniGameType::FreeRoll) SetAutoRoll(false, true);
    if (type == MiniGameType::Discovery && _autoRoll) {
        SetAutoRoll(false, true);
        // The lobby resumes auto roll after the catch.
        GachaponInventory::Instance().SetIsAutoMode(true);
    }

    const PageHandle page = OpenMiniGamePage({.Data = instanceMiniGame, .TopMenuUpdatePauseId = topMenuUpdatePauseId});
    if (!page) co_return;
    ScopeGuard whiteCover = MainCanvas()->UiWhiteBlockerView->Hold();
    co_await WaitUntil([&] { return page->Page() || page->HasEnded(); }, Lifetime());
    whiteCover.Release();

    if (type == MiniGameType::FreeRoll) {
        _freeRollHold.Release();
        co_await Delay(kFreeRollSplashMs, Lifetime());
        PageManager::Instance().ClosePage(page);
    } else if (type != MiniGameType::Discovery) {
        co_await PageManager::WaitUntilPageIsRemoved(page);
    }
}

}  // namespace Zorvala
