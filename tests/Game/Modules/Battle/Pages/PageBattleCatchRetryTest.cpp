/*
 * Opens the page shown after a failed catch with different parameters and checks its buttons, its
 * pity line and its way through a failed ad. The tests fill in only the fields they are about;
 * Open adds the opponent's pet, shows the page as an overlay and waits until it is at rest. Where
 * a test opens several pages in turn, its exit callback closes the page, and the test waits until
 * it is gone before opening the next.
 */
#include "Game/Modules/Battle/Pages/PageBattleCatchRetry.h"

#include "Engine/Ui/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Data/InstancePet.h"
#include "Platform/Ads/SandboxAds.h"
#include "Schema/Tables/DCatchRetryCost.h"
#include "Schema/Tables/DMiniGame.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

// Wraps a known outcome in a task, which is what the ad presenter has to return. As a coroutine
// with a by-value parameter it keeps the outcome in its own frame, so it depends on no lambda's
// captures.
Task<SandboxOutcome> Answer(SandboxOutcome outcome) {
    co_return outcome;
}

class PageBattleCatchRetryTest : public GameTest {
protected:
    // Takes the first table row of the type, so the table must have at least one; front() on an
    // empty result is undefined.
    static Ref<InstanceMiniGame> MiniGameOf(MiniGameType type) {
        const auto rows = DMiniGame::FindEntities([&](const DMiniGame* row) { return row->IMiniGameType() == type; });
        return MakeRef<InstanceMiniGame>(SMiniGame{.Uid = "escaped", .MiniGameId = rows.front()->IMiniGameId()});
    }

    // The highest try number that has a cost. A retry count equal to it means that none is left:
    // with rows for tries 1, 2 and 3, a count of 3 has used them up.
    static int LastRetry() {
        return std::ranges::max(DCatchRetryCost::All(), {}, &DCatchRetryCost::INumTry)->INumTry();
    }

    // The parameter is a copy, so the opponent set here does not reach back into the caller's.
    Ref<PageBattleCatchRetry> Open(PageBattleCatchRetryParam escape) {
        escape.OpponentPet = MakeRef<InstancePet>(106, 1, 1);
        PageManager::Instance().OpenPage<PageBattleCatchRetry>(escape, PageLayer::Overlay);
        const auto page = game.WaitForPage<PageBattleCatchRetry>();
        game.Settle();
        return page;
    }
};

// The first case meets all the conditions, and each of the others breaks exactly one of them, so a
// failure points to the condition that was ignored.
TEST_F(PageBattleCatchRetryTest, OffersAnAdForAnotherThrowOnlyInTheDiscoveryGameWhileARetryIsLeft) {
    const struct {
        const char* What;
        bool ShowRetry;
        std::optional<MiniGameType> MiniGame;
        int RetryCount;
        bool Offered;
    } cases[] = {{"a discovery catch", true, MiniGameType::Discovery, 0, true},
                 {"no retry is left", true, MiniGameType::Discovery, LastRetry(), false},
                 {"the caller allows none", false, MiniGameType::Discovery, 0, false},
                 {"another mini game", true, MiniGameType::Attack, 0, false},
                 {"no mini game", true, std::nullopt, 0, false}};

    for (const auto& each : cases) {
        PageBattleCatchRetryParam escape{.ShowRetry = each.ShowRetry, .RetryCount = each.RetryCount};
        if (each.MiniGame) escape.MiniGame = MiniGameOf(*each.MiniGame);
        bool left = false;
        // Writes to a local of this iteration, so the page must be gone before the iteration ends;
        // the wait below sees to that.
        escape.ExitClicked = [&](const PageBattleCatchRetryParam::Model& model) {
            left = true;
            PageManager::Instance().ClosePage(model);
        };
        Open(escape);

        EXPECT_EQ(game.FindButton("retry") != nullptr, each.Offered) << each.What;
        // The home button is there exactly when no ad is offered; with an offer the way out is
        // "skip", hence the choice of button to tap.
        EXPECT_EQ(game.FindButton("home") == nullptr, each.Offered) << each.What;
        game.Tap(each.Offered ? "skip" : "home");
        game.WaitUntilGone("PageBattleCatchRetry");
        EXPECT_TRUE(left) << each.What;
    }
}

// A whole number loses its decimals (15, not 15.0), and 14.999999 must not be rounded up to 15.
// Without a rise, be it equal or falling values, there is no line.
TEST_F(PageBattleCatchRetryTest, ThePityLineShowsARiseInTheFewestDigitsThatKeepEachValue) {
    const struct {
        float Old, New;
        const char* Line;
    } cases[] = {{12.5f, 15, "Pity increased from 12.5% to 15%"},
                 {0.1f, 14.999999f, "Pity increased from 0.1% to 14.999999%"},
                 {15, 15, nullptr},
                 {15, 12.5f, nullptr}};

    for (const auto& each : cases) {
        PageBattleCatchRetryParam escape{.OldPityValue = each.Old, .NewPityValue = each.New};
        escape.ExitClicked = [](const PageBattleCatchRetryParam::Model& model) {
            PageManager::Instance().ClosePage(model);
        };
        const Ref<PageBattleCatchRetry> page = Open(escape);
        const Ref<Text> line = page->GetNode()->Find("pity")->GetComponent<Text>();
        // The node is found even when the line is not shown, so its activity is checked and not
        // its absence.
        EXPECT_EQ(line->GetNode()->IsActiveInHierarchy(), each.Line != nullptr) << each.Old << " to " << each.New;
        if (each.Line) EXPECT_EQ(line->Value(), each.Line);
        // No mini game was given, so no retry is offered and the exit is "home".
        game.Tap("home");
        game.WaitUntilGone("PageBattleCatchRetry");
    }
}

TEST_F(PageBattleCatchRetryTest, AnAdThatFailsCanBeWatchedAgainFromItsErrorDialogue) {
    int adsShown = 0;
    // The cast to a reference throws if the ads in use are not the sandbox ones, which ends the
    // test at once.
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter([&](std::string) {
        // The count is compared before it is raised: the first ad sees 0 and fails, the second
        // sees 1 and succeeds.
        const SandboxOutcome outcome = adsShown++ == 0 ? SandboxOutcome::Fail : SandboxOutcome::Succeed;
        return Answer(outcome);
    });
    int retries = 0;
    PageBattleCatchRetryParam escape{.ShowRetry = true, .MiniGame = MiniGameOf(MiniGameType::Discovery)};
    escape.RetryClicked = [&](const PageBattleCatchRetryParam::Model&) { ++retries; };
    Open(escape);

    game.Tap("retry");
    game.WaitForText("Ads Unavailable");
    EXPECT_EQ(retries, 0);
    // This is the error dialogue's button, spelt with a capital; "retry" above is the page's own.
    game.Tap("Retry");
    game.Until("the retry", [&] { return retries > 0; });
    // Leaves time for a surplus ad or a second callback to turn up before the counts are compared.
    game.Seconds(1);
    EXPECT_EQ(adsShown, 2);
    EXPECT_EQ(retries, 1);
}

}  // namespace

}  // namespace Zorvala
