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

private:
    void OnCreate() override;
    void RefreshTimer();
    void RefreshUi();
    void BuyItem(const Ref<ShopExchangeItemView>& view);
    Task<> DoBuyItem(Ref<ShopExchangeItemView> view);
    Task<> HandOverAsync(Ref<ShopExchangeItemView> view, Ref<InstanceShopExchangeItem> item);

    Ref<ZorvalaButton> _closeButton;
    std::vector<Ref<ShopExchangeItemView>> _shopItemViews;
    Ref<Text> _txtRefreshTitle, _txtRefresh;
    Ref<InstanceItemView> _shopExchangeToken;
    Ref<ShopExchangeAnimation> _animation;
    /// Plays a purchase's presentation without buying anything.
    bool _testAnimation = false;
};

}  // namespace Zorvala
