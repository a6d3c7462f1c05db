#pragma once

#include "Game/Data/InstanceGachaGroup.h"
#include "Schema/PoolText.h"

namespace Zorvala {

class DGachaPool;

/// One drop pool of a machine level: its weight against the level's other pools, and how many draws it gives.
class InstanceGachaPool : public Object {
public:
    /// Reads "pool:weight:least:most"; none when the text is malformed or empty.
    static Ref<InstanceGachaPool> Parse(std::string_view text);
    /// The weight that a pool text names; 0 when it names no pool.
    static double WeightOf(std::string_view text);
    /// The groups that can be read, each knowing their total weight. An unknown pool has none.
    static std::vector<Ref<InstanceGachaGroup>> ParseGachaGroups(const Zorvala::DGachaPool* row);
    static std::vector<Ref<InstanceGachaGroup>> ParseGachaGroups(int poolId);

    explicit InstanceGachaPool(int poolId = 0) : _pool{.PoolId = poolId} {}
    explicit InstanceGachaPool(const PoolText& pool) : _pool(pool) {}

    int GachaPoolId() const { return _pool.PoolId; }
    double Weight() const { return _pool.Weight; }
    int MinPull() const { return _pool.MinPull; }
    int MaxPull() const { return _pool.MaxPull; }
    const Zorvala::DGachaPool* DGachaPool() const;
    std::vector<Ref<InstanceGachaGroup>> GachaGroups() const { return ParseGachaGroups(DGachaPool()); }

private:
    PoolText _pool;
};

}  // namespace Zorvala
