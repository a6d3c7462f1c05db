/*
 * Shows a group of bundles in one of three bodies, or in none. Open passes the bundles to the
 * page, TransitInStarted keeps the non-null ones, and Refresh picks the body from the first of
 * them. Refresh runs again when BundleManager raises BundlesUpdated, so a purchase redraws the
 * page in place.
 */
#include "Game/Modules/IAP/PagePopupBundle.h"

#include "Game/Core/PageOpening.h"
#include "Game/Modules/IAP/PagePopupBundleChain.h"
#include "Game/Modules/IAP/PagePopupBundlePopup.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePopupBundle);

PageHandle PagePopupBundle::Open(BundleList bundles, bool closeOnSuccessPurchase) {
    return PageOpening::OpenPage<PagePopupBundle>(
        {.Bundles = std::move(bundles), .CloseOnSuccessPurchase = closeOnSuccessPurchase}, PageLayer::Overlay);
}

void PagePopupBundle::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("popup", _popup);
    fields.Required("chain6", _chain6);
    fields.Required("chain3", _chain3);
}

void PagePopupBundle::OnCreate() {
    _closeButton->OnClick(this, &PagePopupBundle::ClosePage);
    BundleManager::Instance().BundlesUpdated.Add(this, &PagePopupBundle::Refresh);
    _popup->OnPurchaseSuccessEvt.Add(this, &PagePopupBundle::PopupOnOnPurchaseSuccessEvt);
}

void PagePopupBundle::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _bundles = Data().Bundles;
    std::erase_if(_bundles, [](const auto& bundle) { return !bundle; });
    // Closing does not end this method; Refresh still runs and, with no bundle, only hides the
    // bodies.
    if (_bundles.empty()) ClosePage();
    Refresh();
}

void PagePopupBundle::Refresh() {
    constexpr int kLongChain = 6;
    _popup->SetActive(false);
    _chain6->SetActive(false);
    _chain3->SetActive(false);
    if (_bundles.empty()) return;

    const Ref<InstanceBundle>& first = _bundles.front();
    const BundleType type = first->BundleType();
    if (type == BundleType::Popup || type == BundleType::NewAccount) {
        _popup->SetActive(true);
        _popup->Init(first);
    } else if (type == BundleType::Chain) {
        // Chain data of 6 picks the long body; another value, such as 3 or 4, picks the short one.
        const auto& chain = first->GetChainData() == kLongChain ? _chain6 : _chain3;
        chain->SetActive(true);
        chain->Init(_bundles);
    }
}

void PagePopupBundle::PopupOnOnPurchaseSuccessEvt() {
    // A purchase with resources does not come here, so it leaves the page open whatever the flag
    // says.
    if (Data().CloseOnSuccessPurchase) ClosePage();
}

}  // namespace Zorvala
