#pragma once

#include <functional>

#include "Engine/Core/Task.h"
#include "Platform/Ads/Ads.h"
#include "Platform/SandboxOutcome.h"

namespace Zorvala {

/// An ad service that shows a test sheet in place of an ad. It earns nothing and caps no placement.
class SandboxAds : public Ads {
public:
    /// Shows the test sheet for a placement and completes with the player's choice.
    using Presenter = std::function<Task<SandboxOutcome>(std::string placementName)>;

    /// Without a presenter no ad loads.
    explicit SandboxAds(Presenter presenter = {}) : _presenter(std::move(presenter)) {}
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    Ref<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    bool IsPlacementCapped(const std::string& placementName) const override { return false; }

private:
    Presenter _presenter;
};

}  // namespace Zorvala
