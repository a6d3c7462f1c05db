#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceMiniGame;
class InstancePet;
class PetUiSpriteLibraryView;
class Text;

struct PageBattleCatchRetryParam : ZorvalaPageParam<> {
    using Model = Ref<PageModel<PageBattleCatchRetryParam>>;

    bool ShowRetry = false;
    Ref<InstancePet> OpponentPet;
    /// The retries made so far.
    int RetryCount = 0;
    Ref<InstanceMiniGame> MiniGame;
    Callback<void(Model)> RetryClicked;
    Callback<void(Model)> ExitClicked;
    /// In percent, before and after the catch.
    float OldPityValue = 0;
    float NewPityValue = 0;
};

/// Shows the pet that got away and, in the discovery mini game, offers another throw for an ad. It answers once.
class PageBattleCatchRetry : public ZorvalaPage<PageBattleCatchRetryParam> {
public:
    /// Lets the page answer again, after a retry that was refused.
    void ResetClicked() { _buttonClicked = false; }

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;

private:
    bool CanOfferRetry() const;
    void ShowPity();
    void OnExitClicked();
    Task<> OnRetryClicked();
    Task<> ReportAdWatched();
    PageBattleCatchRetryParam::Model TypedModel() const;

    Ref<Text> _label;
    Ref<ZorvalaButton> _retryButton;
    Ref<ZorvalaButton> _skipButton;
    Ref<ZorvalaButton> _homeButton;
    Ref<Text> _pityLabel;
    Ref<PetUiSpriteLibraryView> _petUiSpriteLibraryView;
    bool _buttonClicked = false;
};

}  // namespace Zorvala
