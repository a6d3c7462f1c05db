#include <algorithm>

#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Core/World.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Platform/Ads/SandboxAds.h"

namespace Zorvala {
namespace {

// Completes at once without showing anything, whichever placement is asked for.
Task<SandboxOutcome> WatchAd(std::string placementName) {
    co_return SandboxOutcome::Succeed;
}

/// Rolls once, and takes the prize.
void Roll(Driver& game) {
    // A growing pool proves that the roll was counted, before any prize is looked for.
    const int pool = LotteryManager::Instance().TotalGold();
    game.Tap("lotteryRoll");
    game.Until("the roll to fill the pool", [&] { return LotteryManager::Instance().TotalGold() > pool; });
    // The condition acts as well as checks: at each poll it takes a prize that is on offer and
    // gives the page time to move on. It ends when the next roll is possible or a lucky ball
    // waits, which the caller has to take.
    game.Until("the prize to be taken", [&] {
        if (const Ref<Node> collect = game.FindButton("collect")) game.Tap(collect);
        game.Seconds(1.5f);
        return game.FindButton("lotteryRoll") || game.FindButton("keepBall");
    });
}

size_t BallsIn(int lotteryId) {
    return LotteryManager::Instance().GetLuckyBalls(lotteryId).size();
}

void RollForLuckyBall(Driver& game) {
    const LotteryManager& lottery = LotteryManager::Instance();
    const size_t balls = BallsIn(lottery.LotteryId());
    // Fixed before the loop, as the count moves with each roll. With 5 rolls required and 2 done,
    // 3 are left; one ad pays for the first and 2 tokens for the rest. More ads than rolls must
    // not give a negative price, hence the lower bound of 0.
    const int rolls = lottery.LuckyBallRollRequirement() - lottery.LuckyBallRollCount();
    const int64_t tokensLeft = ServerCount(game, ItemType::LotteryToken) - std::max(rolls - lottery.AdsCount(), 0);
    for (int i = 0; i < rolls; ++i) Roll(game);

    game.Until("the lucky ball", [&] { return bool(game.FindButton("keepBall")); });
    game.Seconds(0.5f);
    game.Shot("lucky-ball");
    game.Tap("keepBall");
    game.Expect(BallsIn(lottery.LotteryId()) == balls + 1, "one more lucky ball");
    game.Expect(ServerCount(game, ItemType::LotteryToken) == tokensLeft, "ads to pay first, then tokens");
}

}  // namespace

ZORVALA_JOURNEY(Lottery, "lottery") {
    const UserLoginResponse account = game.CreateSeasonedAccount();
    game.EnterLobby(account);
    // The cast to a reference throws if another kind of ads is installed, so the journey cannot go
    // on with the wrong one.
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter(&WatchAd);
    const int round = LotteryManager::Instance().LotteryId();
    game.Tap("lottery");
    game.WaitForPage("PageLottery");
    RollForLuckyBall(game);
    const size_t balls = BallsIn(round);

    // The week ends with the page open.
    game.SkipTime(LotteryManager::Instance().CurrentLotteryTimeLeft().TotalSeconds() - 3);
    // Raised by hand after the jump in time, with three seconds of the round left, so the page
    // lives through the end itself.
    LotteryManager::Instance().CurrentLotteryUpdatedEvt();
    game.WaitForText("Lottery Ended");
    game.Settle();
    // The text alone would also be found with two dialogues stacked, so the pages are counted.
    game.Expect(std::ranges::count(game.PageStack(), "PageGenericDialogue") == 1, "the end to be told once");
    game.Tap("Got It");
    game.WaitUntilGone("PageLottery");
    game.Stop();

    // Time passes while the game is stopped, so that the next start finds the following round.
    game.SkipTime(60);
    game.EnterLobby(account);
    game.Expect(LotteryManager::Instance().LotteryId() == round + 1, "the next round");
    game.Tap("lottery");
    game.Tap("results");
    game.WaitForPage("PageLotteryResult");
    game.Expect(game.Sees("Lucky Round " + std::to_string(round)), "the result of the round played");
    game.Shot("result");
    game.Tap("My Lucky Balls");
    game.WaitForPage("PageLuckyBall");
    // The balls are asked for by round: the old one keeps its number and the new one starts with
    // none.
    game.Expect(BallsIn(round) == balls && BallsIn(round + 1) == 0, "the balls to stay with their round");
}

}  // namespace Zorvala
