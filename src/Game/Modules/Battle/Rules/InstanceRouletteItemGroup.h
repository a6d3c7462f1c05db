#pragma once

#include <utility>
#include <vector>

#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"
#include "Schema/Enums.h"

namespace Zorvala {

using RouletteItemList = std::vector<Ref<InstanceRouletteItem>>;

/// One wheel. A skill slot's weight is its share of the wheel in percent; the plain slots share what is left.
class InstanceRouletteItemGroup : public Object {
public:
    static Ref<InstanceRouletteItemGroup> CreateAttackRouletteItemGroup(Rarity rarity);
    static Ref<InstanceRouletteItemGroup> CreateDefendRouletteItemGroup(Rarity rarity);
    /// Wheels of the same group have slots with the same uids.
    static Ref<InstanceRouletteItemGroup> CreateCatchRouletteItemGroup(int catchBallGroupId);

    InstanceRouletteItemGroup() = default;
    /// A slot that is listed twice is entered once.
    explicit InstanceRouletteItemGroup(const RouletteItemList& items);

    /// The plain slots.
    const RouletteItemList& Items() const { return _items; }
    /// The plain slots of a catch wheel or of a given list, each with its weight as its chance. Kept, not read.
    const std::vector<std::pair<Ref<InstanceRouletteItem>, double>>& CatchChances() const { return _catchChances; }
    /// The skill slots, or the disabled slot.
    const RouletteItemList& Skills() const { return _skills; }
    /// The plain slots, then the others.
    RouletteItemList AllSlots() const;

    void AddSkill(int skillId, double weight);
    void AddDisable();

    /// Each gives the first match, or none. On a catch wheel a plain slot's skill id is its ball's rarity.
    Ref<InstanceRouletteItem> GetItemBySkillId(int skillId) const;
    Ref<InstanceRouletteItem> GetItemByItemId(int itemId) const;
    Ref<InstanceRouletteItem> GetSkillByItemId(int itemId) const;

    /// Throws when the wheel has no slot, or no weight.
    Ref<InstanceRouletteItem> RandomPick() const;

private:
    template <class Row>
    static Ref<InstanceRouletteItemGroup> FromRows(const std::vector<const Row*>& rows);

    RouletteItemList _items;
    std::vector<std::pair<Ref<InstanceRouletteItem>, double>> _catchChances;
    RouletteItemList _skills;
};

}  // namespace Zorvala
