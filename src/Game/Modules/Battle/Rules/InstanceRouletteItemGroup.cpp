/*
 * Builds wheels from the tables and picks a slot from them by weight. Plain slots and added ones,
 * which are skills or the disabled slot, live in separate lists, because their weights mean
 * different things. RandomPick brings both onto one scale at the time of the pick, so slots can be
 * added in any order before it.
 */
#include "Game/Modules/Battle/Rules/InstanceRouletteItemGroup.h"

#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DCatchBallRate.h"
#include "Schema/Tables/DRouletteAttack.h"
#include "Schema/Tables/DRouletteDefend.h"

namespace Zorvala {

namespace {

constexpr double kWholeWheel = 100;

// Takes the getter to compare by, so one search serves both skill ids and item ids.
Ref<InstanceRouletteItem> FindSlot(const RouletteItemList& slots, int (InstanceRouletteItem::*id)() const, int value) {
    const auto slot = std::ranges::find(slots, value, id);
    return slot != slots.end() ? *slot : nullptr;
}

}  // namespace

template <class Row>
Ref<InstanceRouletteItemGroup> InstanceRouletteItemGroup::FromRows(const std::vector<const Row*>& rows) {
    // Starts from an empty wheel, so the catch chances stay empty on attack and defend wheels.
    const auto wheel = MakeRef<InstanceRouletteItemGroup>();
    wheel->_items.reserve(rows.size());
    for (const Row* row : rows)
        wheel->_items.push_back(MakeRef<InstanceRouletteItem>(row->IRouletteItemId(), row->IRate()));
    return wheel;
}

Ref<InstanceRouletteItemGroup> InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity rarity) {
    return FromRows(DRouletteAttack::GetEntitiesByKeyRarity(rarity));
}

Ref<InstanceRouletteItemGroup> InstanceRouletteItemGroup::CreateDefendRouletteItemGroup(Rarity rarity) {
    return FromRows(DRouletteDefend::GetEntitiesByKeyRarity(rarity));
}

Ref<InstanceRouletteItemGroup> InstanceRouletteItemGroup::CreateCatchRouletteItemGroup(int catchBallGroupId) {
    RouletteItemList balls;
    for (const auto* row : DCatchBallRate::All()) {
        if (row->ICatchBallGroupId() != catchBallGroupId) continue;
        const int rarity = static_cast<int>(row->IBallRarity());
        // The uid is the row's index, which is what makes it the same each time the wheel is
        // built. The rarity goes in twice, as catch rate and as skill id, and the latter lets
        // GetItemBySkillId find a ball by rarity.
        balls.push_back(MakeRef<InstanceRouletteItem>(std::to_string(row->Index()), row->IRouletteItemId(),
                                                      row->IWeight(), rarity, rarity));
    }
    return MakeRef<InstanceRouletteItemGroup>(balls);
}

InstanceRouletteItemGroup::InstanceRouletteItemGroup(const RouletteItemList& items) {
    for (const auto& item : items) {
        if (std::find(_items.begin(), _items.end(), item) != _items.end()) continue;
        _items.push_back(item);
        _catchChances.emplace_back(item, item->Weight());
    }
}

RouletteItemList InstanceRouletteItemGroup::AllSlots() const {
    RouletteItemList slots;
    slots.reserve(_items.size() + _skills.size());
    slots.insert(slots.end(), _items.begin(), _items.end());
    slots.insert(slots.end(), _skills.begin(), _skills.end());
    return slots;
}

void InstanceRouletteItemGroup::AddSkill(int skillId, double weight) {
    _skills.push_back(MakeRef<InstanceRouletteItem>(InstanceRouletteItem::kSkillItemId, weight, skillId));
}

void InstanceRouletteItemGroup::AddDisable() {
    // A weight of 100 leaves the plain slots no share, so on a wheel without skill slots the
    // disabled one is the only slot with any weight.
    _skills.push_back(MakeRef<InstanceRouletteItem>(InstanceRouletteItem::kDisabledItemId, kWholeWheel));
}

Ref<InstanceRouletteItem> InstanceRouletteItemGroup::GetItemBySkillId(int skillId) const {
    // Searches the plain slots only; slots added by AddSkill are not found here.
    return FindSlot(_items, &InstanceRouletteItem::SkillId, skillId);
}

Ref<InstanceRouletteItem> InstanceRouletteItemGroup::GetItemByItemId(int itemId) const {
    return FindSlot(_items, &InstanceRouletteItem::ItemId, itemId);
}

Ref<InstanceRouletteItem> InstanceRouletteItemGroup::GetSkillByItemId(int itemId) const {
    // Skill slots all carry the same item id, so for that id this gives the one added first.
    return FindSlot(_skills, &InstanceRouletteItem::ItemId, itemId);
}

Ref<InstanceRouletteItem> InstanceRouletteItemGroup::RandomPick() const {
    double skillShare = 0;
    for (const auto& skill : _skills) skillShare += skill->Weight();
    // Skills of 20 and 10 leave 0.7 for the plain slots, so plain weights of 60 and 40 become 42
    // and 28 and the whole wheel is again 100. Skills that add up to more than 100 would make the
    // share negative, hence the floor of 0.
    const double plainShare = std::max((kWholeWheel - skillShare) / kWholeWheel, 0.0);

    std::vector<double> weights;
    weights.reserve(_items.size() + _skills.size());
    // Plain slots go in before skills, and the index below is read back in that order. With six
    // plain slots, index 7 is the second skill.
    for (const auto& item : _items) weights.push_back(plainShare * item->Weight());
    for (const auto& skill : _skills) weights.push_back(skill->Weight());

    const size_t index = ListExtensions::WeightedRandomIndex(weights.size(), weights);
    return index < _items.size() ? _items[index] : _skills[index - _items.size()];
}

}  // namespace Zorvala
