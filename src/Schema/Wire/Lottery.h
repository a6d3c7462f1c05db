#pragma once

#include "Schema/Wire/Gacha.h"

namespace Zorvala {

/// One draw: its number, prize pool and draw time.
struct SLottery {
    int LotteryId = 0;
    int TotalGold = 0;
    DateTime ExpiredAt;
    ZORVALA_JSON(LotteryId, TotalGold, ExpiredAt);
};

/// The ad-paid rolls that remain, and the rolls still needed for the next lucky ball.
struct SUserLottery {
    int AdsCount = 0;
    int LuckyBallRollCountRemaining = 0;
    ZORVALA_JSON(AdsCount, LuckyBallRollCountRemaining);
};

/// One prize tier of a finished draw.
struct SLuckyWinner {
    int Winnings = 0;
    int NumWinners = 0;
    int WinningsPerWinner = 0;
    ZORVALA_JSON(Winnings, NumWinners, WinningsPerWinner);
};

/// A finished draw, with its prize tiers from rank 1 down.
struct SLotteryResult {
    std::optional<SLottery> Lottery;
    std::string WinningNumber;
    std::vector<SLuckyWinner> Winners;
    ZORVALA_JSON(Lottery, WinningNumber, Winners);
};

/// The lottery's overview.
struct SLotteryEvent {
    std::optional<SLottery> CurrentLottery;
    std::optional<SLotteryResult> PreviousLotteryResult;
    std::optional<SUserLottery> UserLottery;
    ZORVALA_JSON(CurrentLottery, PreviousLotteryResult, UserLottery);
};

/// One ticket for one draw.
struct SUserLuckyBall : SData {
    int LotteryId = 0;
    std::string LuckyNumber;
    ZORVALA_JSON_EXTENDS(SData, LotteryId, LuckyNumber);
};

/// What one roll of the lottery machine produced.
struct SLotteryPullResponse : SGachaPullResponse {
    std::optional<SLottery> CurrentLottery;
    std::optional<SUserLottery> UserLottery;
    std::optional<SUserLuckyBall> NewLuckyBall;
    ZORVALA_JSON_EXTENDS(SGachaPullResponse, CurrentLottery, UserLottery, NewLuckyBall);
};

}  // namespace Zorvala
