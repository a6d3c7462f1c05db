/*
 * Drives the page manager's queue, the waits on page transits, the input blocker and scene changes
 * through a running game. Pages opened by the fixture write their stages into one shared trace, so
 * a test queues several requests, lets the game settle and compares the order in which things
 * happened. Other tests hold wait tasks and look at the blocker before and after they end.
 */
#include <gmock/gmock.h>

#include "Engine/Audio/Audio.h"
#include "Game/Common/GenericDialogue/PageGenericDialogue.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

// Has nothing of its own; opening it stands for a load that fails.
class PageWithoutLayout : public ZorvalaPage<> {};

class PageQueue : public GameTest {
protected:
    static PageManager& Pages() { return PageManager::Instance(); }
    static bool IsBlocked() { return MainCanvas()->UiBlockerView->IsShown(); }

    PageHandle Open(const std::string& name, PageLayer layer = PageLayer::Overlay) {
        const PageHandle model = Pages().OpenPage<PageGenericDialogue>(layer);
        // The callbacks run after Open has returned, so the name is copied into each of them; a
        // captured reference could outlive its string.
        model->PageAdded.Add([=, this] { _trace.push_back(name + " added"); });
        model->TransitInEnded.Add([=, this] { _trace.push_back(name + " in"); });
        model->PageRemoved.Add([=, this] { _trace.push_back(name + " removed"); });
        return model;
    }

    std::vector<std::string> _trace;
};

}  // namespace

TEST_F(PageQueue, RunsOneActionAtATimeAndClosesFromTheLastOpenedDown) {
    const PageHandle first = Open("a");
    Open("b", PageLayer::Top);
    Open("c", PageLayer::Base);
    // Closing a also takes b and c, which were opened after it, and the order of opening counts,
    // not the layer: c goes first although it lies on the Base layer. The second request for the
    // same page adds nothing to the trace.
    Pages().ClosePage(first);
    Pages().ClosePage(first);
    game.Settle();
    EXPECT_THAT(_trace, testing::ElementsAre("a added", "a in", "b added", "b in", "c added", "c in", "c removed",
                                             "b removed", "a removed"));
}

TEST_F(PageQueue, ClosingByClassTakesTheFirstOpenedWithThoseAboveAndTheShopOnlyComesBackToTheTop) {
    // With no such page open, this request must leave the queue able to go on.
    Pages().ClosePage<PageGenericDialogue>();
    const PageHandle first = Open("a");
    EXPECT_EQ(first->ComponentName, "PageGenericDialogue");
    EXPECT_EQ(first->Address, "Page/PageGenericDialogue");
    EXPECT_EQ(first->LayerModel.HolderIndex, 3);
    // Opened without a record, the model still carries a number, which stays 0.
    ASSERT_TRUE(first.As<PageModel<int>>());
    EXPECT_EQ(first.As<PageModel<int>>()->Data, 0);
    Pages().OpenIapShop();
    Open("b");
    game.Settle();

    // The shop is already open beneath b. Instead of opening a second one, this removes b, which
    // is why "b removed" stands before "c added" in the trace.
    Pages().OpenIapShop();
    game.Settle();
    EXPECT_EQ(std::ranges::count(game.PageStack(), "PageShopIap"), 1);
    EXPECT_EQ(game.PageStack().back(), "PageShopIap");

    Open("c");
    // Two pages of this class are open, a at the bottom and c on top. The first opened is chosen,
    // so c, the shop and a all go.
    Pages().ClosePage<PageGenericDialogue>();
    game.Settle();
    EXPECT_FALSE(game.IsOpen("PageShopIap"));
    EXPECT_THAT(_trace, testing::ElementsAre("a added", "a in", "b added", "b in", "b removed", "c added", "c in",
                                             "c removed", "a removed"));
}

TEST_F(PageQueue, DoesNotWaitForAnInstantTransit) {
    // The flag is set on the returned model after the request was made and still takes effect. b
    // is then added before a reports that it is in, unlike the strict one-by-one order of ordinary
    // transits.
    Open("a")->InstantTransitIn = true;
    Open("b");
    game.Settle();
    EXPECT_THAT(_trace, testing::ElementsAre("a added", "b added", "a in", "b in"));
}

TEST_F(PageQueue, WaitsBlockOnlyDuringTransitsAndEndWhenBegunLate) {
    const PageHandle page = Open("a");
    // This wait begins before the page has come in and raises the blocker at once. It spans both
    // transits, so it is still pending once the entrance is over.
    const Task<> inAndOut = PageManager::WaitUntilPageTransitedInOut(page);
    EXPECT_TRUE(IsBlocked());
    game.Settle();
    // The entrance has already ended here, so a wait begun now has to finish without a further
    // event.
    game.Await(PageManager::WaitUntilPageTransitedIn(page));
    EXPECT_FALSE(inAndOut.IsDone());

    Pages().ClosePage(page);
    // Stopping in the middle of the exit lets the next wait begin while that transit is under way.
    game.Until("the transit out", [&] { return page->HasStartedTransitOut(); });
    game.Await(PageManager::WaitUntilPageTransitedOut(page));
    game.Await(inAndOut);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(PageQueue, OverlappingWaitsKeepTheBlockerUpUntilTheLastEndsAndExtraHidesDoNoHarm) {
    // Both waits hold the blocker. When the first ends, the second still needs it, so it may only
    // drop after both.
    const Task<> first = PageManager::WaitUntilPageTransitedIn(Open("a"));
    const Task<> second = PageManager::WaitUntilPageTransitedIn(Open("b"));
    game.Await(first);
    EXPECT_TRUE(IsBlocked());
    game.Await(second);
    EXPECT_FALSE(IsBlocked());

    BlockerView& blocker = *MainCanvas()->UiBlockerView;
    // A hide without a matching show must not be counted below zero: from -1 the next show would
    // only reach 0 and leave the screen open.
    blocker.HideBlocker();
    blocker.ShowBlocker();
    EXPECT_TRUE(IsBlocked());
    blocker.HideBlocker();
    EXPECT_FALSE(IsBlocked());
}

TEST_F(PageQueue, ClearingEndsEveryWaitAndLowersTheBlocker) {
    const PageHandle open = Open("a");
    game.Settle();
    // The request for b is still queued when the pages are cleared, so b never reaches the trace.
    const PageHandle dropped = Open("b");
    const Task<> removal = PageManager::WaitUntilPageIsRemoved(open);
    const Task<> exit = PageManager::WaitUntilPageTransitedOut(open);
    const Task<> visit = PageManager::WaitUntilPageTransitedInOut(open);
    const auto entrance = PageManager::WaitUntilPageTransitedIn<PageGenericDialogue>(dropped);
    Pages().ClearPages();

    // A wait for removal begun after the clearing must end at once, or its caller would hang.
    EXPECT_TRUE(PageManager::WaitUntilPageIsRemoved(open).IsDone());
    // The wait for an entrance reports false, whereas the three waits on the open page are
    // cancelled.
    EXPECT_FALSE(game.Await(entrance));
    // A cleared page is never removed, nor does it leave: whoever waited for that does not go on.
    for (const Task<>& wait : {removal, exit, visit}) EXPECT_TRUE(game.Await(WasCancelled(wait)));
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(open->IsPageRemoved());
    EXPECT_THAT(_trace, testing::ElementsAre("a added", "a in"));
}

TEST_F(PageQueue, GoesOnAfterAFailedLoadAndAFailingCallback) {
    const PageHandle missing = Pages().OpenPage<PageWithoutLayout>(PageLayer::Overlay);
    const PageHandle failing = Open("a");
    failing->TransitInStarted.Add([] { throw std::runtime_error("boom"); });
    Pages().ClosePage(failing);

    // The page that cannot load must still release whoever waits for both of its transits, and the
    // queue must then reach the next page.
    game.Await(PageManager::WaitUntilPageTransitedInOut(missing));
    game.Await(PageManager::WaitUntilPageIsRemoved(failing));
    EXPECT_FALSE(IsBlocked());
    // Exactly one error is expected, the one thrown by the callback; the failed load adds none to
    // this list.
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(PageQueue, ASecondSceneChangeWaitsForTheFirstAndOnlyEndsWhenThereIsNothingToLoad) {
    MainApp& app = MainApp::Instance();
    const auto hook = [this](std::string name) { return [this, name] { _trace.push_back(name); }; };
    // The first change is forced to reload. The second is not, so by the time its turn comes the
    // scene is there and only its end hook runs.
    app.GoToScene({.ForceReload = true, .SceneLoadStart = hook("first start"), .SceneLoadEnd = hook("first end")});
    const Task<> second =
        app.LoadSceneAsync({.SceneLoadStart = hook("second start"), .SceneLoadEnd = [&] {
                                _trace.push_back("second end");
                                EXPECT_FALSE(IsBlocked() || MainCanvas()->SceneTransitionView->IsCovering());
                            }});
    // Two frames are enough to block the screen and begin the transit, but no hook has run yet.
    game.Frames(2);
    EXPECT_TRUE(IsBlocked() && app.IsSceneInTransit());
    EXPECT_THAT(_trace, testing::IsEmpty()) << "the hooks begin under a closed cover";

    game.Await(second);
    EXPECT_THAT(_trace, testing::ElementsAre("first start", "first end", "second end"));
}

TEST_F(PageQueue, AFailingSceneHookStillUncoversTheScreenAndLetsTheNextChangeRun) {
    MainApp& app = MainApp::Instance();
    bool secondRan = false;
    // The exception comes out of a coroutine before the scene loads. The cover, the blocker and
    // the transit state must be undone on this path too, or the next change would wait forever.
    app.GoToScene({.ForceReload = true, .ScenePreLoad = []() -> Task<> { throw std::runtime_error("boom"); }});
    game.Await(app.LoadSceneAsync({.ForceReload = true, .SceneLoadStart = [&] { secondRan = true; }}));

    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(IsBlocked() || app.IsSceneInTransit() || MainCanvas()->SceneTransitionView->IsCovering());
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(PageQueue, APageComesAndGoesWithoutASoundOfItsOwn) {
    // The history is copied beforehand, so sounds from the set-up do not count and one added by
    // opening or closing would show as a difference.
    const std::deque<std::string> heard = World::Get<Audio>().History();
    const PageHandle page = Open("a");
    game.Await(PageManager::WaitUntilPageTransitedIn(page));
    Pages().ClosePage(page);
    game.Await(PageManager::WaitUntilPageIsRemoved(page));
    EXPECT_EQ(World::Get<Audio>().History(), heard);
}

}  // namespace Zorvala
