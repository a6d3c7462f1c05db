/*
 * Passes logins, levels, purchases and ad revenue on to the analytics service, most of them with a
 * log line first. The events for levels and machines carry counters that GetDefaultModel reads
 * from the player's settings. IncreaseSettingCount raises such a counter, so a new value goes out
 * with the next of these events.
 */
#include "Game/Modules/Analytics/AnalyticsManager.h"

#include <limits>

#include "Base/Format.h"
#include "Base/Log.h"
#include "Engine/Core/World.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Platform/Ads/Ads.h"
#include "Platform/Store/Store.h"

namespace Zorvala {
namespace {

constexpr const char* kRevenueCurrency = "USD";

/// The impression as the ads service reports it.
std::string Describe(const AdInfo& info) {
    return Format(
        "adUnitId: {0}, adNetwork: {1}, revenue: {2}, instanceId: {3}, instanceName: {4}, adFormat: {5}, "
        "placementName: {6}, adId: {7}",
        info.AdUnitId, info.AdNetwork, info.Revenue, info.InstanceId, info.InstanceName, info.AdFormat,
        info.PlacementName, info.AdId);
}

// A counter that was never set reads as 0, and so does each one while there is no player.
int Counter(const std::string& key) {
    const auto player = AccountManager::Instance().Player();
    return player ? player->GetSettingOrDefault(key, 0) : 0;
}

}  // namespace

void AnalyticsManager::LogLoggedIn() {
    // The service's own lines, which no setting turns off.
    Log::Info("Log Logged In [Analytics]");
    // The player must be loaded by now. The id stays set until LogLoggedOut takes it away.
    World::Get<Analytics>().SetCustomUserId(AccountManager::Instance().Player()->SGameUser().Uid);
}

void AnalyticsManager::LogLoggedOut() {
    World::Get<Analytics>().UnsetCustomUserId();
}

void AnalyticsManager::LogLevelAchieved(int level) {
    MainAppLog::Log(Format("Log Level Achieved: {0}", level));
    AnalyticsValues attributes = GetDefaultModel();
    // The level travels as an attribute under one event name, unlike the VIP and machine events,
    // which carry it in the name.
    attributes["sng_attr_level"] = level;
    World::Get<Analytics>().SendEvent("sng_level_achieved", attributes);
}

void AnalyticsManager::LogVipLevelAchieved(int level) {
    MainAppLog::Log(Format("Log VIP Level Achieved: {0}", level));
    // The number is padded to two digits: level 3 sends "mn_vip03" and level 12 "mn_vip12".
    World::Get<Analytics>().SendEvent(Format("mn_vip{0:D2}", level), GetDefaultModel());
}

void AnalyticsManager::LogMachineUnlocked(int level) {
    MainAppLog::Log(Format("Log Machine Unlocked: {0}", level));
    // Padded to three digits here, so machine level 7 sends "mn_level_007".
    World::Get<Analytics>().SendEvent(Format("mn_level_{0:D3}", level), GetDefaultModel());
}

void AnalyticsManager::LogIAPPurchase(const StoreProduct& product, const StoreOrder& order, bool restored) {
    MainAppLog::Log("Log IAP Purchase " + product.Id);
    World::Get<Analytics>().SendPurchase("mn_iap", product, order, restored);
}

// The caller chooses the event's name, and the event goes out without the default counters.
void AnalyticsManager::LogIAPPurchaseRewarded(const std::string& eventName) {
    MainAppLog::Log("Log IAP Purchase Rewarded: " + eventName);
    World::Get<Analytics>().SendEvent(eventName);
}

void AnalyticsManager::LogAds(const std::optional<AdInfo>& adInfo) {
    // Logged before any check, so a missing impression still leaves a line, with empty brackets.
    Log::Info(Format("Log Ads: [{0}]", adInfo ? Describe(*adInfo) : ""));
    // A missing, zero or negative revenue sends nothing. Past this point the revenue is known to
    // hold a value, which the code below relies on.
    if (!adInfo || !(adInfo->Revenue.value_or(0) > 0)) return;

    World::Get<Analytics>().SendAdRevenue({.AdPlatform = adInfo->AdNetwork,
                                           .Currency = kRevenueCurrency,
                                           .Revenue = *adInfo->Revenue,
                                           .AdUnitId = adInfo->InstanceId,
                                           .AdUnitName = adInfo->InstanceName,
                                           .AdType = adInfo->AdFormat,
                                           .PlacementId = adInfo->PlacementName,
                                           .ImpressionId = adInfo->AdId});
    Log::Info(Format("Ad revenue from {0}: {1} {2}", adInfo->AdNetwork, kRevenueCurrency, adInfo->Revenue));
}

void AnalyticsManager::IncreaseRewardedAdViewCount() {
    IncreaseSettingCount(AnalyticsAttributes::RewardedViews, 1);
}

AnalyticsValues AnalyticsManager::GetDefaultModel() const {
    namespace Keys = AnalyticsAttributes;
    AnalyticsValues model;
    // Just these five keys go out with the events; the machine and VIP keys of AnalyticsAttributes
    // aren't among them.
    for (const char* key : {Keys::Ltv, Keys::InterstitialViews, Keys::RewardedViews, Keys::Time, Keys::Session}) {
        model[key] = Counter(key);
    }
    return model;
}

void AnalyticsManager::IncreaseSettingCount(const std::string& key, int count) {
    const auto player = AccountManager::Instance().Player();
    // Without a player there is no place to keep the count, so the increase is dropped.
    if (!player) return;
    // Stops at the largest int instead of overflowing: at 2147483647 with a count of 1, the
    // smaller value is 2147483646, and adding 1 gives 2147483647 again. The count must not be
    // negative, or the subtraction itself would overflow.
    const int value = std::min(Counter(key), std::numeric_limits<int>::max() - count) + count;
    player->SetSetting(key, value, true);
    MainAppLog::Log(Format("{0}: {1}", key, value));
}

}  // namespace Zorvala
