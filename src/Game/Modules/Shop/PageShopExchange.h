#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceItemView;
class InstanceShopExchangeItem;
class ShopExchangeAnimation;
class ShopExchangeItemView;
class Text;

/// The exchange shop: a rotating set of pets for tickets.
class PageShopExchange : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

    void BuyItem(int index, const Ref<ShopExchangeItemView>& shopExchangeItem);
    /// Buys the item, and ends once the pet that it brought has been shown and its page has gone.
    Task<> DoBuyItem(int index, Ref<ShopExchangeItemView> shopExchangeItem);

private:
    void OnCreate() override;
    void RefreshTimer();
    void RefreshUi();
    void OnBuyClickedEvt(const Ref<ShopExchangeItemView>& view);
    /// Drops the item and shows what it brings; the page of a pet is left open.
    Task<PageHandle> HandOverAsync(int index, Ref<InstanceShopExchangeItem> item);

    Ref<ZorvalaButton> _closeButton;
    std::vector<Ref<ShopExchangeItemView>> _shopItemViews;
    Ref<Text> _txtRefreshTitle, _txtRefresh;
    Ref<InstanceItemView> _shopExchangeToken;
    Ref<ShopExchangeAnimation> _animation;
    /// Plays a purchase's presentation without buying anything.
    bool _testAnimation = false;
};

}  // namespace Zorvala
