/*
 * Turns pool texts and pool rows into pools and their weighted groups. A pool text carries an id,
 * a weight and a pull range; the groups stand in the table row with that id, so they are looked up
 * each time they are asked for.
 */
#include "Game/Data/InstanceGachaPool.h"

#include "Schema/Tables/DGachaPool.h"

namespace Zorvala {

Ref<InstanceGachaPool> InstanceGachaPool::Parse(std::string_view text) {
    const auto pool = PoolText::Parse(text);
    return pool ? MakeRef<InstanceGachaPool>(*pool) : nullptr;
}

double InstanceGachaPool::WeightOf(std::string_view text) {
    return PoolText::Parse(text).value_or(PoolText{}).Weight;
}

std::vector<Ref<InstanceGachaGroup>> InstanceGachaPool::ParseGachaGroups(const Zorvala::DGachaPool* row) {
    std::vector<Ref<InstanceGachaGroup>> groups;
    if (!row) return groups;

    double totalWeight = 0;
    for (const auto& text : row->SGachaGroups()) {
        if (const auto group = InstanceGachaGroup::Parse(text)) {
            groups.push_back(group);
            totalWeight += group->Weight();
        }
    }
    // The sum is complete only after the last group is read, hence a second pass. Readable groups
    // of weight 1 and 3 both get a total of 4.
    for (const auto& group : groups) group->SetTotalWeight(totalWeight);
    return groups;
}

std::vector<Ref<InstanceGachaGroup>> InstanceGachaPool::ParseGachaGroups(int poolId) {
    return ParseGachaGroups(DGachaPool::GetEntityByKeyGachaPoolId(poolId));
}

const DGachaPool* InstanceGachaPool::DGachaPool() const {
    return DGachaPool::GetEntityByKeyGachaPoolId(_pool.PoolId);
}

}  // namespace Zorvala
