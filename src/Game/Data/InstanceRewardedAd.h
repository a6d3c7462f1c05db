#pragma once

#include "Engine/Core/Task.h"
#include "Platform/Ads/Ads.h"

namespace Zorvala {

/// Plays one rewarded ad of the ads service, from the load to the outcome. Make a new one for each ad.
class InstanceRewardedAd : public Object {
public:
    /// True when the ad was watched to its reward and closed. Waits for the service as long as it takes: the service
    /// always ends a load and a show with a report.
    Task<bool> ShowRewardAsync(std::string rewardedAdUnitId, std::string placementName);
    /// Known once the ad has loaded.
    const std::optional<Zorvala::AdInfo>& AdInfo() const { return _adInfo; }

private:
    void Reset();
    void Subscribe(RewardedAd& ad);
    void RewardedOnAdLoadedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdLoadFailedEvent(const AdError& error);
    void RewardedOnAdDisplayedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdDisplayFailedEvent(const Zorvala::AdInfo& info, const AdError& error);
    void RewardedOnAdClickedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdClosedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdRewarded(const Zorvala::AdInfo& info, const AdReward& reward);
    void RewardedOnAdInfoChangedEvent(const Zorvala::AdInfo& info);

    Ref<RewardedAd> _rewardedAd;
    std::optional<Zorvala::AdInfo> _adInfo;
    std::optional<AdError> _adError;
    std::optional<AdReward> _reward;
    bool _isLoaded = false;
    bool _isRewarded = false;
    bool _isAdClosed = false;
    bool _isError = false;
};

}  // namespace Zorvala
