/*
 * Declares a slot component that is filled either with an offer through SetUi or with a locked
 * state through SetLock. OnBuyClicked raises BuyClickedEvt with the view itself, so a listener can
 * read ShopItem and Index straight from the slot that was pressed instead of keeping its own link
 * between slots and offers.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/InstanceShopExchangeItem.h"

namespace Zorvala {

class BaseAnimation;
class Text;
class VantorImage;
class ZorvalaButton;

/// One slot of the exchange shop: an offer, or a lock that names the machine which opens it.
class ShopExchangeItemView : public Component {
public:
    void SetUi(const Ref<InstanceShopExchangeItem>& shopItem, int index);
    void SetLock(int index, int gachaponId);
    const Ref<VantorImage>& ImgShopItem() const { return _imgShopItem; }

    void DeclareFields(Fields& fields) override;

    Event<Ref<ShopExchangeItemView>> BuyClickedEvt;
    Ref<InstanceShopExchangeItem> ShopItem;
    int Index = 0;

private:
    void ShowReward(const Ref<InstanceResource>& reward);
    void ShowPrice();
    void ShowPetInfo(const Ref<InstanceResource>& resource);
    void OnBuyClicked() { BuyClickedEvt(this); }
    Task<> AppearAsync(int index);

    Ref<ZorvalaButton> _buyButton, _petButton;
    Ref<VantorImage> _imgShopItem;
    Ref<BaseAnimation> _itemAnimation;
    Ref<Node> _lockIcon, _notification;
    Ref<Text> _lockLabel;
};

}  // namespace Zorvala
