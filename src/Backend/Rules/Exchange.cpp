/*
 * Stocks a player's shop with generated items and sells from it. `Restock` swaps in an empty shop
 * that lasts until the next midnight and has `AddNewSlots` fill it, while `AddNewSlots` alone only
 * appends. `Buy` finds an offer by its uid and lowers the stock in the player's own record.
 */
#include "Backend/Rules/Exchange.h"

#include <fmt/format.h>

#include "Backend/Rules/Draws.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Periods.h"
#include "Backend/Rules/Quests.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DShop.h"
#include "Schema/Tables/DShopItems.h"

namespace Zorvala::Backend::Exchange {

void Restock(Play& play) {
    play.Me.Shop = {.NextResetTs = Periods::NextMidnight(play.Now)};
    AddNewSlots(play);
}

void AddNewSlots(Play& play) {
    const auto stages =
        DShop::FindEntities([&](const DShop* row) { return play.Me.Machines.contains(row->IGachaponId()); });
    // Without a stage for any of the player's machines, the shop is left as it is.
    if (stages.empty()) return;
    const DShop* stage = std::ranges::max(stages, {}, &DShop::IGachaponId);

    SShop& shop = play.Me.Shop;
    shop.ShopId = stage->IShopId();
    const std::vector<int> itemIds = Draws::Generate(play.Dice, stage->IGeneratorId());
    // A full list is generated, but only entries past the current slots are used. With 4 slots and
    // 6 generated items, the last two become slot-5 and slot-6; after a restock the loop starts at
    // slot-1. Uids follow from the position alone.
    for (size_t slot = shop.ShopItems.size(); slot < itemIds.size(); ++slot) {
        const int stock = DShopItems::GetEntityByKeyShopItemsPK(itemIds[slot])->IQuantity();
        shop.ShopItems.push_back({fmt::format("slot-{}", slot + 1), itemIds[slot], stock});
    }
}

SShop Offers(Play& play) {
    return play.Me.Shop;
}

std::vector<std::string> Buy(Play& play, const std::string& offerUid) {
    const auto offer = std::ranges::find(play.Me.Shop.ShopItems, offerUid, &SShopItem::Uid);
    Require(offer != play.Me.Shop.ShopItems.end(), "There is no such offer.");
    Require(offer->Quantity > 0, "Sold Out");
    const DShopItems* item = DShopItems::GetEntityByKeyShopItemsPK(offer->ItemId);

    Holdings::Pay(play.Me, ResourceText::ParseJoined(item->RCost()));
    // This changes the stored shop, so the lower stock lasts until the next restock.
    --offer->Quantity;
    Quests::Count(play.Me, AchievementCategory::PurchaseShopItem);
    return Holdings::Texts(Holdings::Grant(play, ResourceText::ParseJoined(item->RRewards())));
}

}  // namespace Zorvala::Backend::Exchange
