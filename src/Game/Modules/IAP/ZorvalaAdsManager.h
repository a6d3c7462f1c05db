#pragma once

#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Enums.h"

namespace Zorvala {

class InstanceBundle;
class InstanceMiniGame;
class InstanceRewardedAd;

/// Plays rewarded ads behind the input blocker. It only tells whether an ad was watched; the server grants rewards.
class ZorvalaAdsManager : public BaseManager<ZorvalaAdsManager> {
public:
    struct AdsUnitInfo {
        std::string AdPlacementName;
    };

    /// These show no message when they give false.
    Task<bool> PlayAds(std::string placementName);
    Task<bool> PlayAdsUnitInfo(AdsUnitInfo adsUnitInfo) { return PlayAds(adsUnitInfo.AdPlacementName); }
    Task<bool> PlayMiniGameAds(Ref<InstanceMiniGame> miniGame);
    Task<bool> PlayMiniGameAds(AdsType adsType);

    /// Whether today's limit for that mini game allows another ad.
    bool CanPlayAds(MiniGameType miniGameType) const;
    static AdsType GetMiniGameAdsType(MiniGameType miniGameType);

    /// Pays for an ad-paid bundle with an ad. True when the server has granted it.
    Task<bool> BuyAdsBundle(Ref<InstanceBundle> bundle);

private:
    Task<bool> Show(Ref<InstanceRewardedAd> ad, std::string placementName);
    Task<> ReportAdWatched();
};

}  // namespace Zorvala
