/*
 * Turns table rows into random results, with the chance coming from the `Random` that is passed
 * in. A pool is resolved in two steps, a weighted choice of group and then a pick among that
 * group's resources. Generators work slot by slot and remember earlier slots to avoid repeats.
 */
#include "Backend/Rules/Draws.h"

#include "Base/Text.h"
#include "Schema/PoolText.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DGachaGroup.h"
#include "Schema/Tables/DGachaPool.h"
#include "Schema/Tables/DGeneratorBox.h"
#include "Schema/Tables/DGeneratorGroup.h"
#include "Schema/Tables/DGeneratorItem.h"

namespace Zorvala::Backend::Draws {

// "7:2.5" becomes id 7 with weight 2.5. A missing field or an unreadable number throws instead of
// being skipped.
Weights ParseWeights(const std::vector<std::string>& entries) {
    Weights weights;
    for (const std::string& entry : entries) {
        const std::vector<std::string> fields = Split(entry, ':');
        weights.emplace_back(ParseInt(fields.at(0)).value(), ParseDouble(fields.at(1)).value());
    }
    return weights;
}

int Pick(Random& dice, const Weights& weights) {
    double total = 0;
    for (const auto& [id, weight] : weights) total += weight;

    // Weights need not add up to 1 or 100, as the draw is scaled by their total. With 1:2, 2:0 and
    // 3:6 the total is 8, and a value of 0.25 draws 2. That is not below 2 after id 1 or id 2, so
    // id 3 is returned at 8. The strict comparison is what keeps a weight of 0 from being picked.
    const double draw = total * dice.Value();
    double reached = 0;
    for (const auto& [id, weight] : weights) {
        reached += weight;
        if (draw < reached) return id;
    }
    // Reached when the list is empty or its weights add up to 0.
    throw std::logic_error("A table offers nothing to draw");
}

ResourceAmount FromGroup(Random& dice, int groupId) {
    return ResourceText::Parse(dice.Pick(DGachaGroup::GetEntityByKeyGachaGroupId(groupId)->RResources())).value();
}

Drop FromPool(Random& dice, int poolId) {
    Weights groups;
    for (const std::string& entry : DGachaPool::GetEntityByKeyGachaPoolId(poolId)->SGachaGroups()) {
        const GroupText group = GroupText::Parse(entry).value();
        groups.emplace_back(group.GroupId, group.Weight);
    }
    const int groupId = Pick(dice, groups);
    return {FromGroup(dice, groupId), groupId};
}

std::vector<ResourceAmount> Several(Random& dice, const PoolText& pool) {
    std::vector<ResourceAmount> drops(dice.Range(pool.MinPull, pool.MaxPull + 1));
    for (ResourceAmount& drop : drops) drop = FromPool(dice, pool.PoolId).Resource;
    return drops;
}

std::vector<int> Generate(Random& dice, int generatorId) {
    const DGeneratorGroup* generator = DGeneratorGroup::GetEntityByKeyGeneratorId(generatorId);
    const auto items = DGeneratorItem::GetEntitiesByKeyGeneratorItemGroupId(generator->CGeneratorItemGroupId());

    std::vector<int> slots;
    for (const int boxId : generator->CGeneratorBoxIds()) {
        const int rarity = Pick(dice, ParseWeights(DGeneratorBox::GetEntityByKeyGeneratorBoxId(boxId)->SRarityRates()));
        auto candidates = items;
        // A filter applies only if some candidate passes it, so narrowing never empties a list
        // that had items.
        const auto narrowTo = [&](auto suits) {
            if (std::ranges::any_of(candidates, suits)) std::erase_if(candidates, std::not_fn(suits));
        };
        // Being different comes before rarity. If the only rare item already has a slot and rare
        // is rolled again, it is removed here, the rarity filter then finds no match, and an
        // unused item of another rarity is taken.
        narrowTo([&](const DGeneratorItem* item) { return std::ranges::count(slots, item->IData()) == 0; });
        narrowTo([&](const DGeneratorItem* item) { return item->IGeneratorItemRarity() == rarity; });
        slots.push_back(dice.Pick(candidates)->IData());
    }
    return slots;
}

}  // namespace Zorvala::Backend::Draws
