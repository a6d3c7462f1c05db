/*
 * Takes a mini game from the intro's wipe to its own page, while the picked ball is returned. A
 * shared Wipe record links the intro's callback to the waiting task, and a white cover bridges the
 * gap between the two pages. How long the task stays after that depends on the game's type.
 */
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MiniGame/MiniGamePages.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"
#include "Game/Modules/MiniGame/PageMiniGameIntro.h"

namespace Zorvala {
namespace {

constexpr int kFreeRollSplashMs = 300;

// A range test, so it depends on the order in which the enum lists its games.
bool HasPage(MiniGameType type) {
    return type >= MiniGameType::Discovery && type <= MiniGameType::PetFrenzy;
}

/// What the intro's wipe leaves behind: that it has covered the screen, and the white cover that it put up then.
struct Wipe {
    bool Done = false;
    ScopeGuard WhiteCover;
};

}  // namespace

Task<> GachaponController::OnOpenMiniGamePageAsync(Ref<InstanceMiniGame> instanceMiniGame, Ref<GachaponBall> pickedBall,
                                                   int topMenuUpdatePauseId) {
    CloseAutoRollBlocker(true);
    const MiniGameType type = instanceMiniGame->MiniGameType();
    // Shared ownership keeps the record valid for the callback even if this task has ended.
    const auto wipe = std::make_shared<Wipe>();
    // Lifts the cover on the exits that skip the release below, such as the one without a page.
    const ScopeGuard uncover([wipe] { wipe->WhiteCover.Release(); });
    const Callback<> wipedOut = {this, [this, wipe, pickedBall, type] {
                                     wipe->Done = true;
                                     ReturnBall(pickedBall);
                                     // Up before the intro leaves, until the game's page is there.
                                     if (HasPage(type)) wipe->WhiteCover = MainCanvas()->UiWhiteBlockerView->Hold();
                                 }};
    const PageHandle intro = PageManager::Instance().OpenPage<PageMiniGameIntro>(
        {.MiniGame = instanceMiniGame, .ScreenWipedOutCallback = wipedOut}, PageLayer::Overlay);
    co_await WaitUntil([&] { return wipe->Done || intro->HasEnded(); }, Lifetime());
    // An intro that ended without its wipe has not returned the ball, so it is done here.
    if (!wipe->Done) ReturnBall(pickedBall);

    if (type == MiniGameType::FreeRoll) SetAutoRoll(false, true);
    if (type == MiniGameType::Discovery && _autoRoll) {
        // SetAutoRoll also clears the inventory's flag, so the flag has to be raised after this
        // call, not before.
        SetAutoRoll(false, true);
        // The lobby resumes auto roll after the catch.
        GachaponInventory::Instance().SetIsAutoMode(true);
    }

    const PageHandle page = OpenMiniGamePage({.Data = instanceMiniGame, .TopMenuUpdatePauseId = topMenuUpdatePauseId});
    if (!page) co_return;
    co_await WaitUntil([&] { return page->Page() || page->HasEnded(); }, Lifetime());
    wipe->WhiteCover.Release();

    // Free roll closes its page after the splash, Discovery lets the task end without waiting for
    // its page to go, and the other types wait for the removal.
    if (type == MiniGameType::FreeRoll) {
        _freeRollHold.Release();
        co_await Delay(kFreeRollSplashMs, Lifetime());
        PageManager::Instance().ClosePage(page);
    } else if (type != MiniGameType::Discovery) {
        co_await PageManager::WaitUntilPageIsRemoved(page);
    }
}

}  // namespace Zorvala
