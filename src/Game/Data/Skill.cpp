/*
 * Joins a skill's id and activation rate with its table row and effect rows. Most getters go
 * through Row(), which throws when the table lacks the id, so a skill with a bad id can be built
 * and fails only once it is read. Effects are fetched on first use and then kept in the object.
 */
#include "Game/Data/Skill.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Game/Data/RequireRow.h"
#include "Schema/PetRules.h"
#include "Schema/Tables/DSkill.h"
#include "Schema/Tables/DSkillEffect.h"

namespace Zorvala {

// The column is indexed only after HoldsSkill accepts it; {12, 30} becomes skill 12 with a rate of
// 30 percent.
Ref<Skill> Skill::FromSlot(std::span<const int> slot) {
    return PetRules::HoldsSkill(slot) ? MakeRef<Skill>(slot[0], slot[1]) : Ref<Skill>();
}

// May be null, unlike Row().
const DSkill* Skill::DSkill() const {
    return DSkill::GetEntityByKeySkillId(_skillId);
}

const DSkill* Skill::Row() const {
    return RequireRow(DSkill(), "Skill", _skillId);
}

SkillType Skill::SkillType() const {
    return Row()->ISkillType();
}

int Skill::SkillTier() const {
    return Row()->ISkillTier();
}

SkillActivationType Skill::SkillActivationType() const {
    return Row()->IActivationType();
}

int Skill::ActivateValue1() const {
    return Row()->IActivationValue1();
}

const std::vector<std::string>& Skill::ActivateValue2() const {
    return Row()->SActivationValue2();
}

std::string Skill::IconAddress() const {
    return Row()->GetSIconAssetAddress();
}

std::string Skill::SkillName() const {
    return Row()->SSkillName();
}

std::string Skill::SkillTypeName() const {
    return Format("{0} Skill", EnumName(SkillType()));
}

// The row's text is a pattern in which {0} stands for this pet's rate, not for a table value.
std::string Skill::SkillConditionName() const {
    return Format(Row()->SSkillCondition(), _activationRate);
}

std::string Skill::SkillEffectsName() const {
    std::vector<std::string> names;
    for (const auto& effect : Effects()) names.push_back(effect.SkillEffectName());
    return Join(names, "\n");
}

const std::vector<SkillEffect>& Skill::Effects() const {
    // Row() runs before the cache is created, so a missing row leaves it empty and the next call
    // throws again.
    if (!_effects) {
        const auto rows = DSkillEffect::GetEntitiesByKeySkillEffectId(Row()->ISkillEffectId());
        _effects.emplace();
        for (const auto* row : rows) _effects->emplace_back(*row);
    }
    return *_effects;
}

// Returns copies, in the order of Effects().
std::vector<SkillEffect> Skill::GetEffectsByType(SkillEffectType type) const {
    std::vector<SkillEffect> matching;
    for (const auto& effect : Effects()) {
        if (effect.SkillEffectType() == type) matching.push_back(effect);
    }
    return matching;
}

std::vector<Ref<Skill>> SkillSlots::GetAllSkills() const {
    std::vector<Ref<Skill>> skills;
    for (int slot = 1; slot <= Skill::kSlotCount; ++slot) {
        if (auto skill = SkillInSlot(slot)) skills.push_back(skill);
    }
    return skills;
}

}  // namespace Zorvala
