/*
 * Pairs a shop item's server record with its table row, and parses cost and reward from the row's
 * text on each call.
 */
#include "Game/Data/InstanceShopExchangeItem.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DShopItems.h"

namespace Zorvala {

void InstanceShopExchangeItem::UpdateData(const Zorvala::SShopItem& record) {
    // Looked up before anything is stored, so a throw leaves the previous row and record in place.
    _gameData = RequireRow(DShopItems::GetEntityByKeyShopItemsPK(record.ItemId), "ShopItems", record.ItemId);
    _sShopItem = record;
}

ResourceList InstanceShopExchangeItem::Cost() const {
    return InstanceResourceFactory::ParseResources(_gameData->RCost());
}

ResourceList InstanceShopExchangeItem::Reward() const {
    return InstanceResourceFactory::ParseResources(_gameData->RRewards());
}

}  // namespace Zorvala
