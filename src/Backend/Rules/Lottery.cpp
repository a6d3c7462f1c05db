/*
 * Runs a weekly lottery around one pool of gold kept in the realm. Each Roll is paid for, pulls
 * the lottery machine, feeds the pool and, after enough rolls, gives the player a ball with a
 * random number. Draw picks the winning number, splits the pool into tiers and mails each winner
 * one sum. It reads the running lottery from the realm, so it must come before Open replaces that
 * with the next round.
 */
#include "Backend/Rules/Lottery.h"

#include <fmt/format.h>

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Mail.h"
#include "Backend/Rules/Periods.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Rolls.h"
#include "Backend/Rules/Standing.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala::Backend::Lottery {
namespace {

/// The share of the pool, in percent, for all digits right, for all but the first, and so on.
constexpr std::array kTierShares = {50, 25, 15, 10};
constexpr int kWholePool = 100;
/// What the neighbours put into each draw.
constexpr int kNeighbourBalls = 40;
constexpr int kPrizeMailDays = 30;

// Kept as text, so leading zeros survive and numbers can be compared by their endings.
std::string LuckyNumber(Random& dice) {
    std::string number(Standing::Config(GlobalConfigType::LotteryNumDigit), '0');
    for (char& digit : number) digit = static_cast<char>('0' + dice.Range(0, 10));
    return number;
}

std::optional<size_t> TierOf(const std::string& number, const std::string& winning) {
    // With 1234 drawn, 1234 is tier 0, 9234 tier 1, 9934 tier 2 and 9994 tier 3, while 1235 wins
    // nothing. The longest ending is tried first, so a ball gets only its best tier. The bound on
    // the winning number's length keeps out the empty ending, which would match every ball.
    for (size_t tier = 0; tier < kTierShares.size() && tier < winning.size(); ++tier) {
        if (number.ends_with(winning.substr(tier))) return tier;
    }
    return std::nullopt;
}

// One entry for each winning ball, so a tier can appear twice. Balls of other rounds are passed
// over.
std::vector<size_t> TiersWon(const Player& player, const SLotteryResult& draw) {
    std::vector<size_t> tiers;
    for (const SUserLuckyBall& ball : player.LuckyBalls) {
        const auto tier = TierOf(ball.LuckyNumber, draw.WinningNumber);
        if (tier && ball.LotteryId == draw.Lottery->LotteryId) tiers.push_back(*tier);
    }
    return tiers;
}

void ShareOut(Call& call, SLotteryResult& draw) {
    // Each share is rounded down, so that the tiers never pay out more than the pool.
    for (const int share : kTierShares) {
        // The product is taken in 64 bits, as half shares of a pool above about 42 million would
        // overflow an int before the division.
        draw.Winners.push_back({.Winnings = static_cast<int>(int64_t{draw.Lottery->TotalGold} * share / kWholePool)});
    }
    // The neighbours' balls exist only as these counts. They are paid nothing, but they lower what
    // each player in the tier receives.
    for (int i = 0; i < kNeighbourBalls; ++i) {
        if (const auto tier = TierOf(LuckyNumber(call.Dice), draw.WinningNumber)) ++draw.Winners[*tier].NumWinners;
    }
    for (const Player& player : call.Data.Players.All()) {
        for (const size_t tier : TiersWon(player, draw)) ++draw.Winners[tier].NumWinners;
    }
    // Must follow both counts. A tier of 1000 gold with 3 winners pays 333 each; one without
    // winners pays 0 and avoids a division by zero.
    for (SLuckyWinner& tier : draw.Winners)
        tier.WinningsPerWinner = tier.NumWinners ? tier.Winnings / tier.NumWinners : 0;
}

void AddRollsToPool(SLottery& lottery, int rolls) {
    lottery.TotalGold = std::min(lottery.TotalGold + rolls * Standing::Config(GlobalConfigType::LotteryGoldPerRoll),
                                 Standing::Config(GlobalConfigType::LotteryMaxGold));
}

int RollsPerBall() {
    return Standing::Config(GlobalConfigType::LotteryLuckyBallRollRequirement);
}

// At 10 rolls for a ball and 23 rolls made, 10 - 3 = 7 remain. Right after a ball the count is
// back at 10, not 0.
SUserLottery CountersOf(const Player& player) {
    return {Standing::Config(GlobalConfigType::LotteryDailyAdsLimit) - player.Today.LotteryAds,
            RollsPerBall() - player.LotteryRolls % RollsPerBall()};
}

void PayForRoll(Play& play, bool useAd) {
    if (!useAd) {
        const DGachapon* machine = DGachapon::GetEntityByKeyGachaponId(Machines::kLotteryId);
        return Holdings::Pay(play.Me, ResourceText::ParseJoined(machine->RPullCost()));
    }
    Require(CountersOf(play.Me).AdsCount > 0, "There are no more free lottery rolls today.");
    ++play.Me.Today.LotteryAds;
    Quests::CountAd(play);
}

}  // namespace

void Open(Call& call, Realm& realm) {
    // The pool restarts at 0 and the id goes up by one, which keeps old balls apart from those of
    // the new round.
    realm.Lottery = {realm.Lottery.LotteryId + 1, 0, Periods::StartOfWeek(call.Now).AddDays(7)};
    // The neighbours count as having rolled for their balls: at 10 rolls each, that is the gold of
    // 400 rolls, up to the pool's maximum.
    AddRollsToPool(realm.Lottery, kNeighbourBalls * RollsPerBall());
}

void Draw(Call& call, Realm& realm) {
    // LastDraw holds its own copy of the lottery, so the result outlives the round.
    SLotteryResult& draw = realm.LastDraw.emplace(SLotteryResult{realm.Lottery, LuckyNumber(call.Dice)});
    ShareOut(call, draw);

    const int lotteryId = realm.Lottery.LotteryId;
    for (const Player& each : call.Data.Players.All()) {
        if (each.LuckyBalls.empty()) continue;
        Player& player = call.Data.Players.Edit(each.Uid);
        // Only older rounds are cleared. This round's balls are needed just below, and Balls can
        // still list them until the next draw.
        std::erase_if(player.LuckyBalls, [&](const SUserLuckyBall& ball) { return ball.LotteryId < lotteryId; });

        int64_t gold = 0;
        for (const size_t tier : TiersWon(player, draw)) gold += draw.Winners[tier].WinningsPerWinner;
        // Also skips a player whose share was rounded down to nothing.
        if (gold == 0) continue;
        Mail::Send(call, player, "You won the lottery!",
                   fmt::format("The number of Lucky Round {} was {}.", lotteryId, draw.WinningNumber),
                   {Holdings::Item(ItemType::Gold, gold)}, kPrizeMailDays);
    }
}

SLotteryEvent Overview(Play& play) {
    return {play.TheRealm().Lottery, play.TheRealm().LastDraw, CountersOf(play.Me)};
}

OrderedMap<std::string, SUserLuckyBall> Balls(Play& play) {
    OrderedMap<std::string, SUserLuckyBall> balls;
    for (const SUserLuckyBall& ball : play.Me.LuckyBalls) balls[ball.Uid] = ball;
    return balls;
}

SLotteryPullResponse Roll(Play& play, int machineId, bool useAd) {
    Require(machineId == Machines::kLotteryId, "That is not the lottery machine.");
    // Payment comes first, so a refused one adds neither gold to the pool nor a roll to the count.
    PayForRoll(play, useAd);

    SLotteryPullResponse pull{Rolls::Pull(play, machineId, 1, false)};
    SLottery& lottery = play.Data.Realms.Edit(Realm::kKey).Lottery;
    AddRollsToPool(lottery, 1);
    // The count goes up before the test, so at 10 rolls for a ball the tenth roll earns one.
    if (++play.Me.LotteryRolls % RollsPerBall() == 0) {
        pull.NewLuckyBall = SUserLuckyBall{{play.NewUid()}, lottery.LotteryId, LuckyNumber(play.Dice)};
        play.Me.LuckyBalls.push_back(*pull.NewLuckyBall);
    }
    // Both copies are taken after the changes, so that the reply includes this roll.
    pull.CurrentLottery = lottery;
    pull.UserLottery = CountersOf(play.Me);
    return pull;
}

}  // namespace Zorvala::Backend::Lottery
