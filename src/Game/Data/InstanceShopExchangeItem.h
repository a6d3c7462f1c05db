#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class DShopItems;

/// One offer of the exchange shop. Making one of a shop item that the tables do not know throws.
class InstanceShopExchangeItem : public Object {
public:
    explicit InstanceShopExchangeItem(const Zorvala::SShopItem& record) { UpdateData(record); }

    void UpdateData(const Zorvala::SShopItem& record);

    const Zorvala::SShopItem& SShopItem() const { return _sShopItem; }
    int ShopItemId() const { return _sShopItem.ItemId; }
    /// Empty for a free offer.
    ResourceList Cost() const;
    ResourceList Reward() const;
    int QuantityRemaining() const { return _sShopItem.Quantity; }

private:
    const DShopItems* _gameData = nullptr;
    Zorvala::SShopItem _sShopItem;
};

}  // namespace Zorvala
