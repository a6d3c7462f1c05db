#pragma once

#include <map>
#include <vector>

namespace Zorvala {

class DGeneratorBox;
class DGeneratorGroup;
class DGeneratorItem;

/// The client's own copy of the rule by which the server fills a row of slots with random items.
class ServerGeneratorManager {
public:
    /// The item ids of each rarity.
    using ItemIdTable = std::map<int, std::vector<int>>;

    /// One entry a box, null where the box drew a rarity without items; empty for an unknown generator.
    static std::vector<const DGeneratorItem*> GenerateItems(int generatorId);
    static std::vector<const DGeneratorItem*> GenerateItems(const DGeneratorGroup* generatorGroup);
    /// Throws when the box has no usable weight.
    static const DGeneratorItem* GenerateItem(const ItemIdTable& itemIdTable, const DGeneratorBox* generatorBox,
                                              int itemGroupId);
};

}  // namespace Zorvala
