#pragma once

#include "Backend/Call.h"
#include "Schema/PoolText.h"
#include "Schema/ResourceText.h"

/// Weighted chance over the drop tables.
namespace Zorvala::Backend::Draws {

/// One resource out of a pool, and the group that it was in.
struct Drop {
    ResourceAmount Resource;
    int GroupId = 0;
};

/// Ids and their weights.
using Weights = std::vector<std::pair<int, double>>;

/// Reads entries of the form "id:weight".
Weights ParseWeights(const std::vector<std::string>& entries);
/// One of the ids; never one of weight 0.
int Pick(Random& dice, const Weights& weights);

ResourceAmount FromGroup(Random& dice, int groupId);
Drop FromPool(Random& dice, int poolId);
/// As many drops as the pool text allows.
std::vector<ResourceAmount> Several(Random& dice, const PoolText& pool);
/// The data of one item for each slot of a generator, different ones where the group has enough.
std::vector<int> Generate(Random& dice, int generatorId);

}  // namespace Zorvala::Backend::Draws
