/*
 * Runs one rewarded ad through loading, showing and closing as a coroutine. The event handlers do
 * not resume it themselves: they store what the service reports and set flags, which the two waits
 * test. Those members are shared by every step and are read through `this`, so the object has to
 * outlive the task.
 */
#include "Game/Data/InstanceRewardedAd.h"

#include "Base/Format.h"
#include "Engine/Core/Wait.h"
#include "Engine/Core/World.h"
#include "Game/MainAppLog.h"

namespace Zorvala {
namespace {

std::string Describe(const AdError& error) {
    return Format("{0} : Error Code {1} : Message {2}", error.AdUnitId, error.ErrorCode, error.ErrorMessage);
}

}  // namespace

Task<bool> InstanceRewardedAd::ShowRewardAsync(std::string rewardedAdUnitId, std::string placementName) {
    Reset();
    Ads& ads = World::Get<Ads>();
    _rewardedAd = ads.CreateRewardedAd(rewardedAdUnitId);
    // Handlers are attached before the load starts, so that even an immediate report reaches them
    // and releases the wait below.
    Subscribe(*_rewardedAd);

    _rewardedAd->LoadAd();
    co_await WaitUntil([this] { return _isLoaded; });
    // The wait also ends when the load fails, and `_adError` tells the two outcomes apart. An
    // empty placement name skips the cap check.
    if (_adError || (!placementName.empty() && ads.IsPlacementCapped(placementName))) co_return false;
    if (!_rewardedAd->IsAdReady()) co_return false;

    _rewardedAd->ShowAd(placementName);
    // An ad that fails to display may never report a close, so the error flag has to end this wait
    // as well.
    co_await WaitUntil([this] { return _isAdClosed || _isError; });
    // Closing the ad before the reward gives false, and so does a display error, even if the other
    // flags are set.
    co_return _isRewarded&& _isAdClosed && !_isError;
}

// Clears what an earlier call left behind. A stale `_isLoaded`, for example, would let the first
// wait pass before the new ad has loaded.
void InstanceRewardedAd::Reset() {
    _rewardedAd = nullptr;
    _adInfo.reset();
    _adError.reset();
    _reward.reset();
    _isLoaded = _isRewarded = _isAdClosed = _isError = false;
}

void InstanceRewardedAd::Subscribe(RewardedAd& ad) {
    ad.AdLoaded.Add(this, &InstanceRewardedAd::RewardedOnAdLoadedEvent);
    ad.AdLoadFailed.Add(this, &InstanceRewardedAd::RewardedOnAdLoadFailedEvent);
    ad.AdDisplayed.Add(this, &InstanceRewardedAd::RewardedOnAdDisplayedEvent);
    ad.AdDisplayFailed.Add(this, &InstanceRewardedAd::RewardedOnAdDisplayFailedEvent);
    ad.AdClicked.Add(this, &InstanceRewardedAd::RewardedOnAdClickedEvent);
    ad.AdClosed.Add(this, &InstanceRewardedAd::RewardedOnAdClosedEvent);
    ad.AdRewarded.Add(this, &InstanceRewardedAd::RewardedOnAdRewarded);
    ad.AdInfoChanged.Add(this, &InstanceRewardedAd::RewardedOnAdInfoChangedEvent);
}

void InstanceRewardedAd::RewardedOnAdLoadedEvent(const Zorvala::AdInfo& info) {
    MainAppLog::Log("RewardedOnAdLoadedEvent: " + info.AdUnitId);
    _adInfo = info;
    _isLoaded = true;
}

void InstanceRewardedAd::RewardedOnAdLoadFailedEvent(const AdError& error) {
    MainAppLog::Log("RewardedOnAdLoadFailedEvent: " + Describe(error));
    _adError = error;
    // The flag means that the load has ended, not that an ad is there; without it a failed load
    // would leave the coroutine waiting.
    _isLoaded = true;
}

void InstanceRewardedAd::RewardedOnAdDisplayedEvent(const Zorvala::AdInfo& info) {
    MainAppLog::Log("RewardedOnAdDisplayedEvent: " + info.AdUnitId);
}

void InstanceRewardedAd::RewardedOnAdDisplayFailedEvent(const Zorvala::AdInfo& info, const AdError& error) {
    MainAppLog::Log("RewardedOnAdDisplayFailedEvent 1: " + info.AdUnitId);
    MainAppLog::Log("RewardedOnAdDisplayFailedEvent 2: " + Describe(error));
    _adError = error;
    _isError = true;
}

void InstanceRewardedAd::RewardedOnAdClickedEvent(const Zorvala::AdInfo& info) {
    MainAppLog::Log("RewardedOnAdClickedEvent: " + info.AdUnitId);
}

void InstanceRewardedAd::RewardedOnAdClosedEvent(const Zorvala::AdInfo& info) {
    MainAppLog::Log("RewardedOnAdClosedEvent: " + info.AdUnitId);
    _isAdClosed = true;
}

// Records the reward but does not end the wait, which goes on until the ad is closed or fails.
void InstanceRewardedAd::RewardedOnAdRewarded(const Zorvala::AdInfo& info, const AdReward& reward) {
    MainAppLog::Log(Format("RewardedOnAdRewarded: {0} Name : {1}  AdNetwork : {2} Revenue : {3}", info.AdUnitId,
                           reward.Name, info.AdNetwork, info.Revenue));
    _reward = reward;
    _isRewarded = true;
}

void InstanceRewardedAd::RewardedOnAdInfoChangedEvent(const Zorvala::AdInfo& info) {
    MainAppLog::Log("RewardedOnAdInfoChangedEvent: " + info.AdUnitId);
}

}  // namespace Zorvala
