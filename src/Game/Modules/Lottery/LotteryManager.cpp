/*
 * Keeps the latest lottery state and raises an event for each part that an update replaces, so
 * that listeners can redraw from the getters. Any part may be empty, and the getters that read it
 * then fall back to a default or an empty value.
 */
#include "Game/Modules/Lottery/LotteryManager.h"

#include "Game/Data/InstanceLuckyBall.h"
#include "Game/Data/Manager/LuckyBallInventory.h"
#include "Game/Server/DateTimeManager.h"
#include "Schema/GlobalConfig.h"

namespace Zorvala {

// All three parts are stored before the first event, so a listener that reads another part already
// sees the new one.
void LotteryManager::UpdateLotteryEvent(const SLotteryEvent& lotteryEvent) {
    _currentLottery = lotteryEvent.CurrentLottery;
    _previousLotteryResult = lotteryEvent.PreviousLotteryResult;
    _userLottery = lotteryEvent.UserLottery;
    CurrentLotteryUpdatedEvt();
    PreviousLotteryUpdatedEvt();
    UserLotteryUpdatedEvt();
}

void LotteryManager::UpdateLotteryEvent(const std::optional<SLottery>& currentEvent) {
    _currentLottery = currentEvent;
    CurrentLotteryUpdatedEvt();
}

void LotteryManager::UpdateUserLottery(const std::optional<SUserLottery>& userLottery) {
    _userLottery = userLottery;
    UserLotteryUpdatedEvt();
}

// Raises no event, so listeners are not told that the state is gone.
void LotteryManager::Clear() {
    _currentLottery.reset();
    _previousLotteryResult.reset();
    _userLottery.reset();
}

int LotteryManager::DailyAdsCount() const {
    return GlobalConfig::GetConfig<int>(GlobalConfigType::LotteryDailyAdsLimit);
}

int LotteryManager::LuckyBallRollRequirement() const {
    return GlobalConfig::GetConfig<int>(GlobalConfigType::LotteryLuckyBallRollRequirement);
}

int LotteryManager::LuckyBallRollCount() const {
    // The record holds the rolls still to go: a requirement of 10 with 3 remaining gives 7.
    return LuckyBallRollRequirement() - (_userLottery ? _userLottery->LuckyBallRollCountRemaining : 0);
}

std::vector<Ref<InstanceLuckyBall>> LotteryManager::GetLuckyBalls(int lotteryId) const {
    auto balls = LuckyBallInventory::Instance().GetAll();
    std::erase_if(balls, [lotteryId](const auto& ball) { return ball->LotteryId() != lotteryId; });
    return balls;
}

std::optional<DateTime> LotteryManager::ExpiredAt() const {
    return _currentLottery ? std::optional(_currentLottery->ExpiredAt) : std::nullopt;
}

TimeSpan LotteryManager::CurrentLotteryTimeLeft() const {
    if (!_currentLottery) return {};
    // Measured against server time, not the device clock: an expiry at 12:00 read at 12:05 gives
    // minus five minutes.
    return _currentLottery->ExpiredAt - DateTimeManager::Instance().GetServerTimestamp();
}

}  // namespace Zorvala
