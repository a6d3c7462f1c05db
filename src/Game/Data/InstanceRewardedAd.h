#pragma once

#include "Engine/Core/Task.h"
#include "Platform/Ads/Ads.h"

namespace Zorvala {

/// Plays one rewarded ad of the ads service, from the load to the outcome. Make a new one for each ad.
class InstanceRewardedAd : public Object {
public:
    /// True when the ad was watched to its reward and closed. A service that falls silent gives false in the end.
    Task<bool> ShowRewardAsync(std::string rewardedAdUnitId, std::string placementName);
    /// Known once the ad has loaded.
    const std::optional<Zorvala::AdInfo>& AdInfo() const { return _adInfo; }

private:
    void Subscribe(RewardedAd& ad);
    void RewardedOnAdLoadedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdLoadFailedEvent(const AdError& error);
    void RewardedOnAdDisplayedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdDisplayFailedEvent(const Zorvala::AdInfo& info, const AdError& error);
    void RewardedOnAdClickedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdClosedEvent(const Zorvala::AdInfo& info);
    void RewardedOnAdRewarded(const Zorvala::AdInfo& info, const AdReward& reward);
    void RewardedOnAdInfoChangedEvent(const Zorvala::AdInfo& info);

    std::optional<Zorvala::AdInfo> _adInfo;
    bool _isRewarded = false;
    bool _isAdClosed = false;
    bool _isError = false;
};

}  // namespace Zorvala
