/*
 * Turns a pool entry into a weighted group and spreads the group's share of the pool evenly over
 * its resources. The total weight has to be set from outside before the drop rates mean anything.
 */
#include "Game/Data/InstanceGachaGroup.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/PoolText.h"
#include "Schema/Tables/DGachaGroup.h"

namespace Zorvala {

Ref<InstanceGachaGroup> InstanceGachaGroup::Parse(std::string_view text) {
    const auto entry = GroupText::Parse(text);
    const auto* row = entry ? DGachaGroup::GetEntityByKeyGachaGroupId(entry->GroupId) : nullptr;
    return row ? MakeRef<InstanceGachaGroup>(entry->GroupIndex, row, entry->Weight) : nullptr;
}

// An unknown id leaves the row null, and the resource list is then empty.
InstanceGachaGroup::InstanceGachaGroup(int groupId) : _row(DGachaGroup::GetEntityByKeyGachaGroupId(groupId)) {}

ResourceList InstanceGachaGroup::Resources() const {
    return _row ? InstanceResourceFactory::ParseResources(_row->RResources()) : ResourceList();
}

OrderedMap<Ref<InstanceResource>, double> InstanceGachaGroup::GetResourceDropRates() const {
    const auto resources = Resources();
    // Until a total is set, the share is 0 instead of a division by zero.
    const double share = _totalWeight > 0 ? _weight / _totalWeight : 0;
    OrderedMap<Ref<InstanceResource>, double> rates;
    // A weight of 20 in a total of 100 with 4 resources gives each 0.2 / 4 = 0.05.
    for (const auto& resource : resources) rates[resource] = share / static_cast<double>(resources.size());
    return rates;
}

}  // namespace Zorvala
