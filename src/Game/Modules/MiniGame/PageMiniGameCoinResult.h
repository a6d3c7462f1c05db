/*
 * Declares the page that shows the gold total and its bonuses, with the parameters its opener
 * fills in. AutoClose makes it leave by itself after a delay, and HideAds suppresses the ad offer
 * even for a player who could still view one.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Modules/MiniGame/MultiplierPairingView.h"
#include "Game/Runtime/Util/SimplePrefabPool.h"

namespace Zorvala {

class FeedbackPlayer;
class NumberTickerView;

struct PageMiniGameCoinResultParam : ZorvalaPageParam<> {
    int TotalCoin = 0;
    Ref<InstanceMiniGame> MiniGame;
    std::vector<MultiplierPairing> MultiplierPairings;
    bool AutoClose = false;
    bool HideAds = false;
};

/// The gold that a mini game paid, bonus by bonus, with the offer to double it by watching an ad.
class PageMiniGameCoinResult : public ZorvalaPage<PageMiniGameCoinResultParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitInEnded() override;

    Task<> AdsClickedAsync();

private:
    void OnCreate() override;
    Task<> AutoCloseAsync();
    void ShowOffer(bool show);
    Task<bool> WatchAdAsync();
    // False only when the server call fails; an accepted claim without rewards still counts as
    // done.
    Task<bool> ClaimDoubleAsync();

    Ref<MultiplierPairingView> _multiplierPairingView;
    SimplePrefabPool<MultiplierPairingView> _pairingViewPool;
    Ref<ZorvalaButton> _skipButton, _adsButton, _homeButton;
    Ref<NumberTickerView> _totalLabel;
    Ref<Text> _doubleLabel;
    // Milliseconds, counted from the end of the transition in.
    int _autoCloseDelay = 2000;
    float _doubleNumberDuration = 1;
    bool _canDouble = false;
};

}  // namespace Zorvala
