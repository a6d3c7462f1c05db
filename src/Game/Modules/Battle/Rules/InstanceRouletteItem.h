#pragma once

#include <string>

#include "Engine/Core/Ref.h"

namespace Zorvala {

class DRouletteItem;

/// One slot of an attack, defend or catch wheel.
class InstanceRouletteItem : public Object {
public:
    static constexpr int kSkillItemId = 40000;
    static constexpr int kDisabledItemId = 60000;

    InstanceRouletteItem(std::string uid, int itemId, double weight, double catchRate, int skillId)
        : _uid(std::move(uid)), _itemId(itemId), _weight(weight), _skillId(skillId), _catchRate(catchRate) {}
    /// A slot with an identity of its own.
    InstanceRouletteItem(int itemId, double weight, int skillId = 0)
        : InstanceRouletteItem({}, itemId, weight, 0, skillId) {}

    const std::string& Uid() const;
    /// The row that gives the slot's type, value and icons.
    int ItemId() const { return _itemId; }
    double Weight() const { return _weight; }
    /// The skill of a skill slot, the ball rarity of a catch slot, otherwise 0.
    int SkillId() const { return _skillId; }
    /// The ball rarity of a catch slot, otherwise 0.
    double CatchRate() const { return _catchRate; }

    /// Throws when the table has no such item.
    const Zorvala::DRouletteItem* DRouletteItem() const;
    bool IsSkill() const;
    bool IsDisabled() const;
    std::string IconAddress() const;
    std::string LargeIconAddress() const;

private:
    /// Made on first use, since a fight builds many slots and shows few.
    mutable std::string _uid;
    int _itemId;
    double _weight;
    int _skillId;
    double _catchRate;
};

}  // namespace Zorvala
