#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Zorvala {

/// The impression data of one ad.
struct AdInfo {
    std::string AdUnitId;
    std::string AdNetwork;
    std::optional<double> Revenue;
    std::string InstanceId;
    std::string InstanceName;
    std::string AdFormat;
    std::string PlacementName;
    std::string AdId;
};

/// Why an ad could not be loaded or shown.
struct AdError {
    std::string AdUnitId;
    int ErrorCode = 0;
    std::string ErrorMessage;
};

/// What the service grants for a watched ad.
struct AdReward {
    std::string Name;
};

/// One rewarded ad: load it, then show it. A reward is reported no later than the close.
class RewardedAd : public Object {
public:
    Event<const AdInfo&> AdLoaded;
    Event<const AdError&> AdLoadFailed;
    Event<const AdInfo&> AdDisplayed;
    Event<const AdInfo&, const AdError&> AdDisplayFailed;
    Event<const AdInfo&> AdClicked;
    Event<const AdInfo&> AdClosed;
    Event<const AdInfo&, const AdReward&> AdRewarded;
    Event<const AdInfo&> AdInfoChanged;

    virtual void LoadAd() = 0;
    virtual bool IsAdReady() const = 0;
    virtual void ShowAd(const std::string& placementName) = 0;
};

/// The ads mediation service.
class Ads : public Object {
public:
    virtual Ref<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsPlacementCapped(const std::string& placementName) const = 0;
};

}  // namespace Zorvala
