/*
 * Runs the page after a failed catch, which offers a retry for watching an ad or else just the way
 * home. Whether to offer is settled once as the page starts to come in. Leaving and retrying both
 * end in a callback from the page's data, and _buttonClicked keeps the exit buttons from reporting
 * twice.
 */
#include "Game/Modules/Battle/Pages/PageBattleCatchRetry.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/PetUiSpriteLibraryView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageBattleCatchRetry);

void PageBattleCatchRetry::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("label", _label);
    fields.Required("retryButton", _retryButton);
    fields.Required("skipButton", _skipButton);
    fields.Required("homeButton", _homeButton);
    fields.Optional("pityLabel", _pityLabel);
    fields.Required("pet", _petUiSpriteLibraryView);
}

void PageBattleCatchRetry::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    // The label is an optional field, so a layout may lack it.
    if (_pityLabel) ShowPity();

    const bool offer = CanOfferRetry();
    _label->SetActive(offer);
    _skipButton->SetActive(offer);
    _retryButton->SetActive(offer);
    // Home stands in for skip when there is no retry; both run the same handler.
    _homeButton->SetActive(!offer);
    _skipButton->OnClick(this, &PageBattleCatchRetry::OnExitClicked);
    _homeButton->OnClick(this, &PageBattleCatchRetry::OnExitClicked);
    _retryButton->OnClickAsync(this, &PageBattleCatchRetry::OnRetryClicked);
}

Task<> PageBattleCatchRetry::TransitInAsync() {
    // Awaited before the page's own transition, so the pet is already set when the page comes in.
    co_await _petUiSpriteLibraryView->SetSpriteAnimation(Data().OpponentPet, "Idle");
    _petUiSpriteLibraryView->SetPlayAnimation(true);
    co_await ZorvalaPage::TransitInAsync();
}

// Needs the caller's wish, a Discovery mini game with an ad still viewable, and a retry count the
// combat rules allow. A missing mini game fails the first test, so its type is not read.
bool PageBattleCatchRetry::CanOfferRetry() const {
    const auto& miniGame = Data().MiniGame;
    const bool hasAd = miniGame && miniGame->MiniGameType() == MiniGameType::Discovery &&
                       InstancePlayer::Current()->CanViewMiniGameAds(MiniGameType::Discovery);
    return Data().ShowRetry && hasAd && ServerCombatManager::CanRetry(Data().RetryCount);
}

void PageBattleCatchRetry::ShowPity() {
    // Going from 5 to 7 shows the label; staying at 5 hides it.
    _pityLabel->SetActive(Data().OldPityValue < Data().NewPityValue);
    _pityLabel->SetText(Format("Pity increased from {0:R}% to {1:R}%", Data().OldPityValue, Data().NewPityValue));
}

void PageBattleCatchRetry::OnExitClicked() {
    // The exchange returns the old value, so the first click passes and sets the flag in one step.
    if (!std::exchange(_buttonClicked, true)) Data().ExitClicked(TypedModel());
}

Task<> PageBattleCatchRetry::OnRetryClicked() {
    // The limit is checked again here because the ad error dialogue calls this method anew.
    if (_buttonClicked || !ServerCombatManager::CanRetry(Data().RetryCount)) co_return;

    if (!co_await ZorvalaAdsManager::Instance().PlayMiniGameAds(Data().MiniGame)) {
        // The flag is still unset, so the player can try the ad again or leave.
        MainAppDialogues::ShowAdsLoadError({this, &PageBattleCatchRetry::OnRetryClicked});
        co_return;
    }
    // The server hears of the ad before the retry starts.
    co_await ReportAdWatched();
    _buttonClicked = true;
    Data().RetryClicked(TypedModel());
}

Task<> PageBattleCatchRetry::ReportAdWatched() {
    // Holds input back until the server call has ended.
    const ScopeGuard blocker = BlockInput();
    co_await APIManager::Instance().DoServerCall(
        [uid = Data().MiniGame->SMiniGame().Uid](APIManager& api) { return api.DoMiniGameAdWatchedAsync(uid); },
        "OnRetryClicked");
}

PageBattleCatchRetryParam::Model PageBattleCatchRetry::TypedModel() const {
    return PageModel().As<Zorvala::PageModel<PageBattleCatchRetryParam>>();
}

}  // namespace Zorvala
