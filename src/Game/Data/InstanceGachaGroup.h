#pragma once

#include <string_view>

#include "Base/OrderedMap.h"
#include "Game/Data/InstanceResource.h"

namespace Zorvala {

class DGachaGroup;

/// One weighted group of a drop pool. Its resources are equally likely.
class InstanceGachaGroup : public Object {
public:
    /// Reads "index:group:weight"; none when the text is malformed or the group unknown.
    static Ref<InstanceGachaGroup> Parse(std::string_view text);

    explicit InstanceGachaGroup(int groupId);
    InstanceGachaGroup(int groupIndex, const Zorvala::DGachaGroup* row, double weight)
        : _groupIndex(groupIndex), _row(row), _weight(weight) {}

    int GroupIndex() const { return _groupIndex; }
    const Zorvala::DGachaGroup* DGachaGroup() const { return _row; }
    double Weight() const { return _weight; }
    /// The weight of all the groups of the pool.
    double TotalWeight() const { return _totalWeight; }
    void SetTotalWeight(double totalWeight) { _totalWeight = totalWeight; }

    ResourceList Resources() const;
    /// The chance of each resource in one draw from the pool.
    OrderedMap<Ref<InstanceResource>, double> GetResourceDropRates() const;

private:
    int _groupIndex = 0;
    const Zorvala::DGachaGroup* _row;
    double _weight = 0;
    double _totalWeight = 0;
};

}  // namespace Zorvala
