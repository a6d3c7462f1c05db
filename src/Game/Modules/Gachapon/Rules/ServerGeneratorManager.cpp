/*
 * Fills a row of slots with random items. A generator id is resolved to its group, the group's
 * items are sorted by rarity into a table, and each box then draws a rarity by weight and one item
 * id of that rarity. Nothing is kept between calls.
 */
#include "Game/Modules/Gachapon/Rules/ServerGeneratorManager.h"

#include "Base/Text.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DGeneratorBox.h"
#include "Schema/Tables/DGeneratorGroup.h"
#include "Schema/Tables/DGeneratorItem.h"

namespace Zorvala {

namespace {

// An entry reads rarity:weight, so "3:25" adds rarity 3 with weight 25. Entries that do not parse
// are skipped whole, which keeps the two lists in step, index for index.
int DrawRarity(const DGeneratorBox& box) {
    std::vector<int> rarities;
    std::vector<double> weights;
    for (const auto& entry : box.SRarityRates()) {
        const auto fields = Split(entry, ':');
        if (fields.size() != 2) continue;
        const auto rarity = ParseInt(fields[0]);
        const auto weight = ParseDouble(fields[1]);
        if (!rarity || !weight) continue;
        rarities.push_back(*rarity);
        weights.push_back(*weight);
    }
    return ListExtensions::WeightedRandomPick(rarities, weights);
}

}  // namespace

std::vector<const DGeneratorItem*> ServerGeneratorManager::GenerateItems(int generatorId) {
    return GenerateItems(DGeneratorGroup::GetEntityByKeyGeneratorId(generatorId));
}

std::vector<const DGeneratorItem*> ServerGeneratorManager::GenerateItems(const DGeneratorGroup* generatorGroup) {
    std::vector<const DGeneratorItem*> slots;
    if (!generatorGroup) return slots;

    const int itemGroupId = generatorGroup->CGeneratorItemGroupId();
    ItemIdTable itemIds;
    // Built once, because the boxes of a group draw from the same items. A drawn id stays in the
    // table, so two slots can hold the same item.
    for (const auto* item : DGeneratorItem::GetEntitiesByKeyGeneratorItemGroupId(itemGroupId)) {
        itemIds[item->IGeneratorItemRarity()].push_back(item->IGeneratorItemId());
    }
    for (const int boxId : generatorGroup->CGeneratorBoxIds()) {
        slots.push_back(GenerateItem(itemIds, DGeneratorBox::GetEntityByKeyGeneratorBoxId(boxId), itemGroupId));
    }
    return slots;
}

const DGeneratorItem* ServerGeneratorManager::GenerateItem(const ItemIdTable& itemIdTable,
                                                           const DGeneratorBox* generatorBox, int itemGroupId) {
    if (!generatorBox) return nullptr;
    const auto candidates = itemIdTable.find(DrawRarity(*generatorBox));
    // GenerateItems adds a rarity only together with an id, so a list found in its table is never
    // empty when RandomElement picks from it.
    if (candidates == itemIdTable.end()) return nullptr;
    return DGeneratorItem::GetEntityByKeyGeneratorItemId(ListExtensions::RandomElement(candidates->second),
                                                         itemGroupId);
}

}  // namespace Zorvala
