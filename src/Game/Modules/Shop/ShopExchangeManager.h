#pragma once

#include "Engine/Core/Event.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class InstanceShopExchangeItem;

/// The client's copy of the exchange shop's offer.
class ShopExchangeManager : public BaseManager<ShopExchangeManager> {
public:
    Event<> OnShopChangedEvt;

    /// Merges the offer; items that it does not list stay.
    void ParseShop(const SShop& response);
    void Clear();

    std::vector<Ref<InstanceShopExchangeItem>> ShopItemInstances() const { return _shopItemInstances.Values(); }
    std::optional<DateTime> NextResetTs() const { return _nextResetTs; }

private:
    OrderedMap<std::string, Ref<InstanceShopExchangeItem>> _shopItemInstances;
    std::optional<DateTime> _nextResetTs;
};

}  // namespace Zorvala
