/*
 * Opens the same page with the backdrop option unset, false and true, taps the backdrop each time
 * and checks whether the page is still open.
 */
#include "Game/Core/PageManager.h"
#include "Game/Modules/MainMenu/PageMenu.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using ZorvalaPageTest = GameTest;

TEST_F(ZorvalaPageTest, TheBackdropClosesOnlyAPageThatAsksForIt) {
    const struct {
        std::optional<bool> CloseOnBaseClicked;
        bool Closes;
    } cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Closes);
        // An unset option goes through the overload without a record, so the default is tested
        // apart from an explicit false.
        if (each.CloseOnBaseClicked) {
            PageManager::Instance().OpenPage<PageMenu>({.CloseOnBaseClicked = *each.CloseOnBaseClicked},
                                                       PageLayer::Overlay);
        } else {
            PageManager::Instance().OpenPage<PageMenu>(PageLayer::Overlay);
        }
        const Ref<PageMenu> page = game.WaitForPage<PageMenu>();
        // Running the hook again must not queue a second close.
        page->TransitInStarted();
        game.Tap(page->GetNode()->Find("dim"));
        game.Settle();
        EXPECT_EQ(game.IsOpen("PageMenu"), !each.Closes);
        // In the last case the tap has closed the page already, so closing it again must be
        // harmless.
        PageManager::Instance().ClosePage<PageMenu>();
        game.WaitUntilGone("PageMenu");
    }
}

}  // namespace
}  // namespace Zorvala
