/*
 * Rolls the lottery machine through its page and checks what a roll costs and when its button
 * sparkles. Each roll is prepared on both sides: Stage sets the account's holdings on the server,
 * and UpdateUserLottery sets the ads and rolls the client believes are left. The pool of gold
 * serves as the sign that a roll went through, because it grows with the answer.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/Lottery/PageLottery.h"
#include "Platform/Ads/SandboxAds.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using LotteryMachineTest = GameTest;

// Presents no ad and reports failure for any placement, so a roll that relies on an ad is never
// paid for.
Task<SandboxOutcome> NoAd(std::string placementName) {
    co_return SandboxOutcome::Fail;
}

TEST_F(LotteryMachineTest, ARollThatIsNotPaidForSpendsNothing) {
    struct Case {
        std::string what;
        int adsLeft;
        int lobbyFreeRolls;
        std::string dialogue, button;
    };
    // An empty dialogue means that the tap must pass without a message. All three cases run with
    // no lottery tokens, so only the ads and the lobby's free rolls differ.
    const std::vector<Case> cases = {
        {"an ad that does not play", 2, 0, "Ads Unavailable", "Close"},
        {"neither an ad nor a token", 0, 0, "", ""},
        {"the lobby's free rolls but no token", 0, 3, "Does not have enough resource", "Okay"},
    };
    // The cast is to a reference, so it throws if the world provides some other kind of ads.
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter(&NoAd);
    LotteryManager& lottery = LotteryManager::Instance();

    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Stage(game, [&](Backend::Play& play) {
            play.Me.FreeRolls = each.lobbyFreeRolls;
            Backend::Staging::SetItem(play, ItemType::LotteryToken, 0);
        });
        lottery.UpdateUserLottery(SUserLottery{.AdsCount = each.adsLeft, .LuckyBallRollCountRemaining = 3});
        PageManager::Instance().OpenPage<PageLottery>(PageLayer::Overlay);
        game.WaitForPage("PageLottery");
        const int pool = lottery.TotalGold();

        game.Tap("lotteryRoll");
        if (each.dialogue.empty()) {
            // There is no page to wait for here, so a fixed time gives an unwanted dialogue the
            // chance to open.
            game.Seconds(3);
            EXPECT_FALSE(game.IsOpen("PageGenericDialogue"));
        } else {
            game.WaitForText(each.dialogue);
            game.Tap(each.button);
            game.WaitUntilGone("PageGenericDialogue");
        }
        EXPECT_EQ(lottery.TotalGold(), pool);
        EXPECT_EQ(lottery.AdsCount(), each.adsLeft);
        // The cases share one game, so the HUD must be running and the page closed before the next
        // one stages its account.
        game.Until("the HUD to run again", [] { return !MainApp::Instance().TopMenuView()->IsPaused(); });
        PageManager::Instance().CloseAllPagesUntilLobby();
        game.WaitUntilGone("PageLottery");
    }
}

TEST_F(LotteryMachineTest, TheRollButtonSparklesWhenTheRollsAnswerIsIn) {
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::LotteryToken, 5); });
    LotteryManager& lottery = LotteryManager::Instance();
    lottery.UpdateUserLottery(SUserLottery{.AdsCount = 0, .LuckyBallRollCountRemaining = 3});
    PageManager::Instance().OpenPage<PageLottery>(PageLayer::Overlay);
    const Ref<Node> button = game.WaitForPage("PageLottery")->PageObject()->Find("lotteryRoll");
    const auto sparkles = button->GetComponentInChildren<ParticleEmitter>(true);
    ASSERT_TRUE(sparkles);
    // Checked before the tap as well, or sparkles that ran all the time would pass the test.
    EXPECT_FALSE(sparkles->IsPlaying());

    const int pool = lottery.TotalGold();
    game.Tap("lotteryRoll");
    game.Until("the roll's answer", [&] { return lottery.TotalGold() > pool; });
    EXPECT_TRUE(sparkles->IsPlaying());
}

}  // namespace
}  // namespace Zorvala
