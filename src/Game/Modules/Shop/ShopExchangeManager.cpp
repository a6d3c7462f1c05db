/*
 * Keeps the shop items keyed by Uid and merges each response into them, then raises
 * OnShopChangedEvt once for the whole batch.
 */
#include "Game/Modules/Shop/ShopExchangeManager.h"

#include "Base/Format.h"
#include "Game/Data/InstanceShopExchangeItem.h"
#include "Game/MainAppLog.h"
#include "Schema/Tables/DShopItems.h"

namespace Zorvala {

void ShopExchangeManager::ParseShop(const SShop& response) {
    _nextResetTs = response.NextResetTs;
    for (const SShopItem& item : response.ShopItems) {
        if (!DShopItems::GetEntityByKeyShopItemsPK(item.ItemId)) {
            MainAppLog::LogError("ShopExchangeManager", Format("Unknown shop item {0}", item.ItemId));
        } else if (const auto* known = _shopItemInstances.Find(item.Uid)) {
            (*known)->UpdateData(item);
        } else {
            _shopItemInstances[item.Uid] = MakeRef<InstanceShopExchangeItem>(item);
        }
    }
    OnShopChangedEvt();
}

// Raises no event, so listeners of OnShopChangedEvt don't hear of the emptying.
void ShopExchangeManager::Clear() {
    _shopItemInstances.clear();
    _nextResetTs.reset();
}

}  // namespace Zorvala
