/*
 * Lists a finished game's bonuses with the gold total, and may offer an ad that adds more gold.
 * The offer's label and two buttons show and hide together; the home button appears when there is
 * no offer, or once the server has accepted the claim. AdsClickedAsync runs the ad first and the
 * claim second, and a failure in either brings the offer back.
 */
#include "Game/Modules/MiniGame/PageMiniGameCoinResult.h"

#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/NumberTickerView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/RewardDisplay.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {
namespace {

constexpr int kAdmireDoubledMs = 1000;

}  // namespace

ZORVALA_COMPONENT(PageMiniGameCoinResult);

void PageMiniGameCoinResult::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("multiplierPairingView", _multiplierPairingView);
    fields.Required("skipButton", _skipButton);
    fields.Required("adsButton", _adsButton);
    fields.Required("homeButton", _homeButton);
    fields.Required("totalLabel", _totalLabel);
    fields.Required("doubleLabel", _doubleLabel);
    fields.Optional("autoCloseDelay", _autoCloseDelay);
    fields.Optional("doubleNumberDuration", _doubleNumberDuration);
}

void PageMiniGameCoinResult::OnCreate() {
    _pairingViewPool = SimplePrefabPool(_multiplierPairingView);
    _multiplierPairingView->SetActive(false);
    _skipButton->OnClick(this, &PageMiniGameCoinResult::ClosePage);
    _homeButton->OnClick(this, &PageMiniGameCoinResult::ClosePage);
    _adsButton->OnClickAsync(this, &PageMiniGameCoinResult::AdsClickedAsync);
}

void PageMiniGameCoinResult::TransitInStarted() {
    const Ref<InstanceMiniGame>& game = Data().MiniGame;
    // The null test must come first, because the last term reads the game. The ad steps use the
    // game without testing it again, which holds because the offer opens only when there is one.
    _canDouble = game && !Data().HideAds && InstancePlayer::Current()->CanViewMiniGameAds(game->MiniGameType());
    ShowOffer(_canDouble);
    _homeButton->SetActive(!_canDouble);
    ZorvalaPage::TransitInStarted();

    for (const MultiplierPairing& pairing : Data().MultiplierPairings) _pairingViewPool.Spawn()->SetUi(pairing);
    _totalLabel->SetCount(Data().TotalCoin);
}

void PageMiniGameCoinResult::TransitInEnded() {
    ZorvalaPage::TransitInEnded();
    if (Data().AutoClose) AutoCloseAsync().Forget();
}

Task<> PageMiniGameCoinResult::AutoCloseAsync() {
    co_await Delay(_autoCloseDelay, Lifetime());
    ClosePage();
}

void PageMiniGameCoinResult::ShowOffer(bool show) {
    _doubleLabel->SetActive(show);
    _skipButton->SetActive(show);
    _adsButton->SetActive(show);
}

Task<> PageMiniGameCoinResult::AdsClickedAsync() {
    ShowOffer(false);
    // Restores the offer on every way out except full success. The && keeps ClaimDoubleAsync from
    // running when the ad was not watched.
    ScopeGuard offerAgain([this] { ShowOffer(true); });
    if (co_await WatchAdAsync() && co_await ClaimDoubleAsync()) offerAgain.Dismiss();
}

Task<bool> PageMiniGameCoinResult::WatchAdAsync() {
    const ScopeGuard blocker = BlockInput();
    const bool watched = co_await ZorvalaAdsManager::Instance().PlayMiniGameAds(Data().MiniGame);
    // The dialogue gets AdsClickedAsync as its callback, so calling it runs the whole sequence
    // again, from hiding the offer onwards.
    if (!watched) MainAppDialogues::ShowAdsLoadError({this, &PageMiniGameCoinResult::AdsClickedAsync});
    co_return watched;
}

Task<bool> PageMiniGameCoinResult::ClaimDoubleAsync() {
    const ScopeGuard blocker = BlockInput();
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [uid = Data().MiniGame->SMiniGame().Uid](APIManager& api) { return api.DoMiniGameAdWatchedAsync(uid); },
        "AdsClickedAsync");
    if (!answer.IsOk()) co_return false;

    _homeButton->SetActive(true);
    const RewardDisplayList rewards = RewardDisplay::FromRecords(*answer.Value);
    // Success without a reward: the offer stays hidden and the total keeps its value.
    if (rewards.empty()) co_return true;

    // Adds to the total already shown: 500 with a reward of 500 counts up to 1000. Just the first
    // reward is read.
    _totalLabel->AddCount(static_cast<int>(rewards.front()->Resource()->Quantity()), _doubleNumberDuration);
    // The blocker lives until this coroutine ends, so input stays blocked during this pause too.
    co_await Delay(kAdmireDoubledMs);
    co_return true;
}

}  // namespace Zorvala
