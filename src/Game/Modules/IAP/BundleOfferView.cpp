/*
 * Draws the parts of a bundle that its derived views share, and takes the player through paying
 * for it. The drawing methods and PurchaseAsync read _bundle, which a derived view has to set
 * before it calls them. The fields declared optional may be absent from a layout, so each is
 * checked before use.
 */
#include "Game/Modules/IAP/BundleOfferView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Modules/IAP/StoreIAPManager.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Game/Modules/Shop/PriceButton.h"
#include "Game/Modules/Shop/ShopText.h"

namespace Zorvala {

void BundleOfferView::DeclareFields(Fields& fields) {
    fields.Required("buyButton", _buyButton);
    fields.Optional("txtTs", _txtTs);
    fields.Optional("tsHolder", _tsHolder);
    fields.Optional("txtLimit", _txtLimit);
    fields.Optional("icon", _icon);
}

void BundleOfferView::ShowRewards() {
    // The list is emptied as its icons are destroyed, so a redraw never stacks new icons on old
    // ones.
    for (const auto& icon : std::exchange(_rewardIcons, {})) icon->GetNode()->Destroy();
    if (!_icon) return;

    // The icon in the layout is only a template: it stays hidden, and one clone per reward is
    // shown.
    _icon->SetActive(false);
    for (const auto& reward : _bundle->Rewards()) {
        const auto icon = Clone(_icon, _icon->GetNode()->Parent());
        icon->SetUi(reward);
        icon->SetActive(true);
        _rewardIcons.push_back(icon);
    }
}

void BundleOfferView::ShowTimeLeft(std::optional<DateTime> until) {
    if (_txtTs) _txtTs->SetText(TimeLeftText(until));
    if (_tsHolder) _tsHolder->SetActive(until.has_value());
}

void BundleOfferView::ShowLimit(const std::string& format) {
    if (!_txtLimit) return;
    const int limit = _bundle->PurchaseLimit();
    // With a limit of 5 and 2 bought, the format gets 3 and 5; a limit of 0 means no limit and
    // leaves the text empty.
    _txtLimit->SetText(limit > 0 ? Format(format, limit - _bundle->PurchaseCount(), limit) : "");
}

void BundleOfferView::ShowPrice() {
    if (_bundle->IsIap()) {
        const auto product = StoreIAPManager::Instance().GetIAPProduct(_bundle->IAPId());
        // While the store has no such product, the bundle's own price text stands in for the
        // localized one.
        PriceButton::ShowLabel(*_buyButton, product ? product->LocalizedPriceString : _bundle->BundlePrice());
    } else {
        PriceButton::ShowCost(*_buyButton, _bundle->ResourceCost());
    }
}

bool BundleOfferView::IsSoldOut() const {
    return _bundle->PurchaseLimit() > 0 && _bundle->PurchaseCount() >= _bundle->PurchaseLimit();
}

Task<bool> BundleOfferView::PurchaseAsync() {
    // The button is redrawn only after the rewards have been shown; nobody should pay again in between.
    if (IsSoldOut()) co_return false;
    // IAP is tested first, so a bundle that is both IAP and ads is paid in the store.
    if (_bundle->IsIap()) co_return (co_await StoreIAPManager::Instance().MakeIAPPurchase(_bundle)).IsOk();
    if (_bundle->IsAds()) co_return co_await ZorvalaAdsManager::Instance().BuyAdsBundle(_bundle);

    if (ZorvalaResourceManager::Instance().HasSufficientResource(_bundle->ResourceCost())) {
        co_await BundleManager::Instance().ApiBuyItem(_bundle);
    } else {
        ShowNotEnoughResource();
    }
    co_return false;
}

}  // namespace Zorvala
