/*
 * Shows one slot of the exchange shop as on sale, sold out or locked. SetUi stores the item and
 * index before it calls ShowReward and ShowPrice, which read them from the fields. SetLock is the
 * other way in and works from its arguments alone, leaving the stored item and index unchanged.
 */
#include "Game/Modules/Shop/ShopExchangeItemView.h"

#include "Base/Format.h"
#include "Engine/Core/Wait.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Game/Modules/Shop/PriceButton.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

namespace {

constexpr int kSlotIntervalMs = 200;
constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

ZORVALA_COMPONENT(ShopExchangeItemView);

void ShopExchangeItemView::DeclareFields(Fields& fields) {
    fields.Required("buyButton", _buyButton);
    fields.Required("imgShopItem", _imgShopItem);
    fields.Optional("itemAnimation", _itemAnimation);
    fields.Required("petButton", _petButton);
    fields.Required("lockIcon", _lockIcon);
    fields.Required("lockLabel", _lockLabel);
    fields.Required("notification", _notification);
}

void ShopExchangeItemView::SetUi(const Ref<InstanceShopExchangeItem>& shopItem, int index) {
    ShopItem = shopItem;
    Index = index;
    _lockIcon->SetActive(false);
    // Off by default; ShowPrice turns it on again if the player can pay, so a sold-out item ends
    // up without it.
    _notification->SetActive(false);
    if (const ResourceList rewards = shopItem->Reward(); !rewards.empty()) ShowReward(rewards.front());
    ShowPrice();
}

void ShopExchangeItemView::ShowReward(const Ref<InstanceResource>& reward) {
    const auto pet = reward.As<InstancePet>();
    _imgShopItem->SetActive(true);
    _imgShopItem->SetAddressableImage(pet ? pet->IconAlignedAddress() : reward->IconAddress340()).Forget();
    AppearAsync(Index).Forget();

    _petButton->SetActive(true);
    // The view is filled again on a refresh, so the callback that holds the previous reward has to
    // go first.
    _petButton->ClearOnClick();
    _petButton->OnClick(this, [this, reward] { ShowPetInfo(reward); });
}

void ShopExchangeItemView::ShowPrice() {
    _buyButton->SetActive(true);
    // Nothing below applies to a sold-out item: it gets no price, no notification and no click
    // callback.
    if (ShopItem->QuantityRemaining() <= 0) return PriceButton::ShowSoldOut(*_buyButton);

    const ResourceList cost = ShopItem->Cost();
    // One answer drives the colour of the price, the state of the button and the notification, so
    // the three agree.
    const bool canPay = ZorvalaResourceManager::Instance().HasSufficientResource(cost);
    PriceButton::ShowCost(*_buyButton, cost)->SetQuantityLabelColor(canPay ? kAffordable : kTooDear);
    _buyButton->SetDisabled(!canPay);
    _notification->SetActive(canPay);
    _buyButton->OnClick(this, &ShopExchangeItemView::OnBuyClicked);
}

void ShopExchangeItemView::SetLock(int index, int gachaponId) {
    _notification->SetActive(false);
    _buyButton->SetActive(false);
    _imgShopItem->SetActive(false);
    _lockIcon->SetActive(true);
    _lockLabel->SetText(Format("Unlock at Machine {0}", gachaponId));
    AppearAsync(index).Forget();
}

Task<> ShopExchangeItemView::AppearAsync(int index) {
    // Makes the slots appear in turn: slot 0 at once, slot 3 after 600 ms.
    co_await Delay(index * kSlotIntervalMs, Lifetime());
    if (_itemAnimation) co_await _itemAnimation->TransitInAsync();
}

void ShopExchangeItemView::ShowPetInfo(const Ref<InstanceResource>& resource) {
    // A reward that is not a pet has no detail page, so a tap on it does nothing.
    if (const auto pet = resource.As<InstancePet>()) PagePetDetailLite::Open(InstanceMonster::FromPet(pet), false);
}

}  // namespace Zorvala
