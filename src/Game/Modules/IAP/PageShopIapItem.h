#pragma once

#include "Game/Modules/IAP/BundleOfferView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

class SimpleTimerView;
class Sprite;
class VantorImage;
class VipBadgeView;

/// One bundle of the shop, or one pack of a chain, with the button that buys it.
class PageShopIapItem : public BundleOfferView {
public:
    void Init(const Ref<InstanceBundle>& bundle);
    void RefreshUi();
    /// A disabled item ignores clicks.
    void SetDisabled(bool disabled);

    void DeclareFields(Fields& fields) override;

    Ref<VantorImage> ChainButtonImage;

private:
    void ShowBuyButton();
    void ShowAdOffer();
    void ShowArt();
    void BuyItem();
    void CoolDownEnded(const Ref<SimpleTimerView>&) { RefreshUi(); }

    Ref<Text> _txtTitle;
    Ref<VantorImage> _banner, _background;
    /// The node whose height follows the bundle's banner.
    Weak<Node> _layoutElement;
    Ref<VipBadgeView> _vipBadge;
    Ref<Sprite> _adButtonSprite;
    Ref<SimpleTimerView> _timer;
};

/// A row of shop items.
class PageShopIapItemPoolView : public SimplePrefabPoolView<Ref<InstanceBundle>, PageShopIapItem> {};

}  // namespace Zorvala
