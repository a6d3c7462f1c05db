#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/Data/SkillEffect.h"

namespace Zorvala {

class DSkill;

/// One skill of a pet: a skill row, and how often this pet gets to use it.
class Skill : public Object {
public:
    static constexpr int kSlotCount = 5;

    /// The skill of a table's skill column, or none when the column holds no skill.
    static Ref<Skill> FromSlot(std::span<const int> slot);

    /// The skill in slot 1 to 5 of any row that has the five skill columns.
    template <class Row>
    static Ref<Skill> FromRow(const Row& row, int slot) {
        const std::span<const int> slots[kSlotCount] = {row.ISkill1(), row.ISkill2(), row.ISkill3(), row.ISkill4(),
                                                        row.ISkill5()};
        return FromSlot(slots[slot - 1]);
    }

    explicit Skill(int skillId, int activationRate = 100) : _skillId(skillId), _activationRate(activationRate) {}

    int SkillId() const { return _skillId; }
    /// In percent.
    int ActivationRate() const { return _activationRate; }

    const Zorvala::DSkill* DSkill() const;
    Zorvala::SkillType SkillType() const;
    int SkillTier() const;
    Zorvala::SkillActivationType SkillActivationType() const;
    int ActivateValue1() const;
    const std::vector<std::string>& ActivateValue2() const;

    std::string IconAddress() const;
    std::string SkillName() const;
    std::string SkillTypeName() const;
    std::string SkillConditionName() const;
    /// One line an effect.
    std::string SkillEffectsName() const;

    const std::vector<SkillEffect>& Effects() const;
    std::vector<SkillEffect> GetEffectsByType(SkillEffectType type) const;

private:
    const Zorvala::DSkill* Row() const;

    int _skillId;
    int _activationRate;
    mutable std::optional<std::vector<SkillEffect>> _effects;
};

/// The five skill slots of a pet or a fused pet. An empty slot gives none.
class SkillSlots {
public:
    Ref<Skill> Skill1() const { return SkillInSlot(1); }
    Ref<Skill> Skill2() const { return SkillInSlot(2); }
    Ref<Skill> Skill3() const { return SkillInSlot(3); }
    Ref<Skill> Skill4() const { return SkillInSlot(4); }
    Ref<Skill> Skill5() const { return SkillInSlot(5); }

    /// A new object on every call.
    virtual Ref<Skill> SkillInSlot(int slot) const = 0;
    /// The skills that there are, in slot order.
    virtual std::vector<Ref<Skill>> GetAllSkills() const;

protected:
    ~SkillSlots() = default;
};

}  // namespace Zorvala
