#pragma once

#include "Engine/Core/Event.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Wire/Lottery.h"

namespace Zorvala {

class InstanceLuckyBall;

/// The client's copy of the weekly lottery: the current draw, the last result and the player's counters.
class LotteryManager : public BaseManager<LotteryManager> {
public:
    Event<> CurrentLotteryUpdatedEvt;
    Event<> PreviousLotteryUpdatedEvt;
    Event<> UserLotteryUpdatedEvt;

    void UpdateLotteryEvent(const SLotteryEvent& lotteryEvent);
    void UpdateLotteryEvent(const std::optional<SLottery>& currentEvent);
    void UpdateUserLottery(const std::optional<SUserLottery>& userLottery);
    void Clear();

    const std::optional<SLotteryResult>& PreviousLotteryResult() const { return _previousLotteryResult; }

    bool HasFreeAds() const { return AdsCount() > 0; }
    int AdsCount() const { return _userLottery ? _userLottery->AdsCount : 0; }
    int DailyAdsCount() const;
    int LuckyBallRollRequirement() const;
    /// The rolls already made towards the next lucky ball.
    int LuckyBallRollCount() const;
    std::vector<Ref<InstanceLuckyBall>> GetLuckyBalls(int lotteryId) const;

    int LotteryId() const { return _currentLottery ? _currentLottery->LotteryId : 1; }
    int TotalGold() const { return _currentLottery ? _currentLottery->TotalGold : 0; }
    std::optional<DateTime> ExpiredAt() const;
    /// Zero without a draw, and negative once it has expired.
    TimeSpan CurrentLotteryTimeLeft() const;
    bool Expired() const { return _currentLottery && CurrentLotteryTimeLeft() <= TimeSpan(); }
    bool HasLottery() const { return _currentLottery && !Expired(); }

private:
    std::optional<SLottery> _currentLottery;
    std::optional<SLotteryResult> _previousLotteryResult;
    std::optional<SUserLottery> _userLottery;
};

}  // namespace Zorvala
