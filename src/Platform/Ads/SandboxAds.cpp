/*
 * Imitates a rewarded ad service, with a presenter callback deciding how each showing ends. An ad
 * has to be loaded before every showing, and its results arrive through the events of RewardedAd.
 */
#include "Platform/Ads/SandboxAds.h"

#include "Base/Crypto.h"
#include "Engine/Core/Wait.h"

namespace Zorvala {
namespace {

constexpr int kNoFill = 1;
constexpr int kDisplayFailed = 2;
constexpr size_t kAdIdBytes = 8;

/// One showing of the test sheet.
class SandboxRewardedAd : public RewardedAd {
public:
    SandboxRewardedAd(const std::string& adUnitId, SandboxAds::Presenter presenter)
        : _presenter(std::move(presenter)),
          _info{.AdUnitId = adUnitId,
                .AdNetwork = "sandbox",
                .AdFormat = "rewarded",
                .AdId = Crypto::RandomToken(kAdIdBytes)} {}

    void LoadAd() override { Load().Forget(); }
    bool IsAdReady() const override { return _isReady; }
    void ShowAd(const std::string& placementName) override { Show(placementName).Forget(); }

private:
    Task<> Load() {
        // The outcome comes a frame later, not within the call to LoadAd.
        co_await NextFrame();
        if (!_presenter) co_return AdLoadFailed(AdError{_info.AdUnitId, kNoFill, "There is no ad to show"});
        _isReady = true;
        AdLoaded(_info);
    }

    // The placement name is taken by value because the task outlives the caller's reference while
    // the presenter runs.
    Task<> Show(std::string placementName) {
        // Showing uses up the loaded ad, so a second ShowAd without a new load reports a display
        // failure.
        if (!std::exchange(_isReady, false)) co_return FailToDisplay("The ad is not loaded");
        _info.PlacementName = placementName;
        AdDisplayed(_info);

        const SandboxOutcome outcome = co_await _presenter(placementName);
        if (outcome == SandboxOutcome::Fail) co_return FailToDisplay("The test ad was made to fail");
        // The reward goes out before the close, as RewardedAd promises. Any outcome besides Fail
        // and Succeed closes without one.
        if (outcome == SandboxOutcome::Succeed) AdRewarded(_info, AdReward{"Reward"});
        AdClosed(_info);
    }

    void FailToDisplay(std::string why) { AdDisplayFailed(_info, AdError{_info.AdUnitId, kDisplayFailed, why}); }

    SandboxAds::Presenter _presenter;
    AdInfo _info;
    bool _isReady = false;
};

}  // namespace

Ref<RewardedAd> SandboxAds::CreateRewardedAd(const std::string& adUnitId) {
    // The ad gets its own copy of the presenter, so a later SetPresenter affects only ads created
    // after it.
    return MakeRef<SandboxRewardedAd>(adUnitId, _presenter);
}

}  // namespace Zorvala
