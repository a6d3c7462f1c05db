#pragma once

/// The keys of the counters that the server keeps in the player's settings.
namespace Zorvala::AnalyticsAttributes {

constexpr const char* Ltv = "ltv";
constexpr const char* InterstitialViews = "interstitial_views";
constexpr const char* RewardedViews = "rewarded_views";
constexpr const char* Time = "time";
constexpr const char* Session = "session";
constexpr const char* HighestMachineUnlocked = "highest_machine_unlocked";
constexpr const char* CurrentActiveMachine = "current_active_machine";
constexpr const char* HighestVipLevel = "highest_vip_level";

}  // namespace Zorvala::AnalyticsAttributes
