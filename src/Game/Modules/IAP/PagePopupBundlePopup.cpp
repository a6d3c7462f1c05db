/*
 * Draws a single bundle and sells it. Init must run before RefreshUi, which reads the bundle it
 * stores; the base class supplies most of the drawing and the payment.
 */
#include "Game/Modules/IAP/PagePopupBundlePopup.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Modules/Shop/PriceButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePopupBundlePopup);

void PagePopupBundlePopup::DeclareFields(Fields& fields) {
    BundleOfferView::DeclareFields(fields);
    fields.Required("bundleImage", _bundleImage);
    fields.Optional("resourceIconPool", _resourceIconPool);
}

void PagePopupBundlePopup::Init(const Ref<InstanceBundle>& bundle) {
    _bundle = bundle;
    _bundleImage->SetAddressableImage(bundle->BundleImage()).Forget();
    RefreshUi();
}

void PagePopupBundlePopup::RefreshUi() {
    ShowTimeLeft(_bundle->EndTs());
    ShowLimit("Purchase Limit: {0}/{1}");
    ShowRewards();
    if (_resourceIconPool) _resourceIconPool->SetModels(_bundle->Rewards());
    // Returns before the button is enabled and given its handler; PurchaseAsync refuses a sold-out
    // bundle as well.
    if (IsSoldOut()) return PriceButton::ShowSoldOut(*_buyButton);

    // Ads count only when the bundle is not IAP, the same precedence as in PurchaseAsync.
    if (!_bundle->IsIap() && _bundle->IsAds()) {
        PriceButton::ShowLabel(*_buyButton, "Ads");
    } else {
        ShowPrice();
    }
    _buyButton->SetDisabled(false);
    _buyButton->OnClickAsync(this, &PagePopupBundlePopup::BuyItem);
}

Task<> PagePopupBundlePopup::BuyItem() {
    if (co_await PurchaseAsync()) OnPurchaseSuccessEvt();
}

}  // namespace Zorvala
