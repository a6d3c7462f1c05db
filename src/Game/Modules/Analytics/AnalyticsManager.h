/*
 * Declares the calls by which sign-ins, progress, purchases and ads become analytics events. The
 * static calls need no instance; the others are made on the manager itself, where they can use its
 * private helpers.
 */
#pragma once

#include "Game/Modules/Analytics/AnalyticsAttributes.h"
#include "Game/Runtime/BaseManager.h"
#include "Platform/Analytics/Analytics.h"

namespace Zorvala {

struct AdInfo;

/// The one place where the game reports to the attribution service.
class AnalyticsManager : public BaseManager<AnalyticsManager> {
public:
    void LogLoggedIn();
    void LogLoggedOut();

    void LogLevelAchieved(int level);
    void LogVipLevelAchieved(int level);
    void LogMachineUnlocked(int level);

    static void LogIAPPurchase(const StoreProduct& product, const StoreOrder& order, bool restored);
    static void LogIAPPurchaseRewarded(const std::string& eventName);
    // Accepts an empty value, so an ad can be reported even when no details about it are at hand.
    static void LogAds(const std::optional<AdInfo>& adInfo);
    void IncreaseRewardedAdViewCount();

private:
    AnalyticsValues GetDefaultModel() const;
    void IncreaseSettingCount(const std::string& key, int count);
};

}  // namespace Zorvala
