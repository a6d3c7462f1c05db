/*
 * Draws one shop item and keeps its button in step with the bundle's state: sold out, an ad to
 * watch, an ad on cool-down, or a price. Init stores the bundle and RefreshUi redraws the item
 * from it, so RefreshUi may be repeated but not called before Init. The end of a cool-down calls
 * RefreshUi too, which brings the button back.
 */
#include "Game/Modules/IAP/PageShopIapItem.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Modules/IAP/VipBadgeView.h"
#include "Game/Modules/Shop/PriceButton.h"

namespace Zorvala {

namespace {

bool Recurs(BundleType type) {
    return type == BundleType::Daily || type == BundleType::Weekly || type == BundleType::Monthly;
}

// An empty address hides the image; an image absent from the layout is skipped.
void ShowPicture(const Ref<VantorImage>& image, const std::string& address) {
    if (!image) return;
    image->SetActive(!address.empty());
    if (!address.empty()) image->SetAddressableImage(address).Forget();
}

}  // namespace

ZORVALA_COMPONENT(PageShopIapItem);
ZORVALA_COMPONENT(PageShopIapItemPoolView);

void PageShopIapItem::DeclareFields(Fields& fields) {
    BundleOfferView::DeclareFields(fields);
    fields.Optional("txtTitle", _txtTitle);
    fields.Optional("banner", _banner);
    fields.Optional("background", _background);
    fields.Optional("layoutElement", _layoutElement);
    fields.Optional("vipBadge", _vipBadge);
    fields.Required("adButtonSprite", _adButtonSprite);
    fields.Optional("chainButtonImage", ChainButtonImage);
}

void PageShopIapItem::Init(const Ref<InstanceBundle>& bundle) {
    _bundle = bundle;
    if (_txtTitle) _txtTitle->SetText(bundle->BundleName());
    RefreshUi();
}

void PageShopIapItem::RefreshUi() {
    // The old timer is stopped first, or it could go on writing to the button label drawn below.
    if (_timer) std::exchange(_timer, nullptr)->StopTimer();
    // A recurring bundle counts down to its next reset, the others to their end.
    ShowTimeLeft(Recurs(_bundle->BundleType()) ? _bundle->NextResetTs() : _bundle->EndTs());
    ShowLimit("Limit: {0}/{1}");
    ShowRewards();
    ShowBuyButton();
    ShowArt();
}

void PageShopIapItem::ShowBuyButton() {
    _buyButton->ShowAlert(false);
    SetDisabled(false);
    if (IsSoldOut()) {
        PriceButton::ShowSoldOut(*_buyButton);
    } else if (!_bundle->IsIap() && _bundle->IsAds()) {
        ShowAdOffer();
    } else {
        ShowPrice();
    }
}

void PageShopIapItem::ShowAdOffer() {
    _buyButton->SetDefaultSprite(_adButtonSprite);
    PriceButton::ShowLabel(*_buyButton, "<sprite name=icon_ads>WATCH AD");
    if (!_bundle->AdsOnCoolDown()) return _buyButton->ShowAlert(true);

    _timer = _buyButton->GetNode()->GetOrAddComponent<SimpleTimerView>();
    _timer->SetLabelComponent(_buyButton->Label());
    _timer->StartTimerUntil(*_bundle->CoolDownTs());
    // The node keeps its timer component between redraws, so the handler is removed before it is
    // added and is not subscribed twice.
    _timer->EndCallbackEvt.Remove(this, &PageShopIapItem::CoolDownEnded);
    _timer->EndCallbackEvt.Add(this, &PageShopIapItem::CoolDownEnded);
    SetDisabled(true);
}

void PageShopIapItem::ShowArt() {
    // Without a banner height the node keeps the size it has.
    if (const Ref<Node> node = _layoutElement.Lock(); node && _bundle->BannerHeight() > 0)
        node->SetSize({node->Size().X, _bundle->BannerHeight()});
    ShowPicture(_banner, _bundle->BannerImage());
    ShowPicture(_background, _bundle->BackgroundImage());
    if (!_vipBadge) return;
    _vipBadge->SetActive(_bundle->VipPoints() > 0);
    _vipBadge->SetVipPoints(_bundle->VipPoints());
}

void PageShopIapItem::SetDisabled(bool disabled) {
    _buyButton->SetDisabled(disabled);
    if (disabled) {
        _buyButton->ClearOnClick();
    } else {
        _buyButton->OnClick(this, &PageShopIapItem::BuyItem);
    }
}

void PageShopIapItem::BuyItem() {
    // The button can be live during a cool-down, because a chain enables its first item after
    // drawing it, so the cool-down is checked again here.
    if (!_bundle->AdsOnCoolDown()) PurchaseAsync().Forget();
}

}  // namespace Zorvala
