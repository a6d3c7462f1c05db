/*
 * Reads one effect's values straight from its table row and turns them into a description. The
 * object holds only a pointer to the row, so the row has to outlive it.
 */
#include "Game/Data/SkillEffect.h"

#include "Base/Format.h"
#include "Schema/Tables/DSkillEffect.h"

namespace Zorvala {

SkillEffectType SkillEffect::SkillEffectType() const {
    return _row->ISkillEffectType();
}

int SkillEffect::ActivationRate() const {
    return _row->IActivationRate();
}

SkillEffectTargetType SkillEffect::SkillEffectTargetType() const {
    return _row->ITargetType();
}

int SkillEffect::Value1() const {
    return _row->IValue1();
}

int SkillEffect::Value2() const {
    return _row->IValue2();
}

int SkillEffect::Value3() const {
    return _row->IValue3();
}

// The pattern's {0} to {3} are the rate, the first value as a name, and the second and third
// values as numbers.
std::string SkillEffect::SkillEffectName() const {
    return Format(_row->SSkillEffectName(), ActivationRate(), Value1Name(), Value2(), Value3());
}

// The effect type decides what the first value means: a status, a statistic or a plain number.
std::string SkillEffect::Value1Name() const {
    switch (SkillEffectType()) {
        case SkillEffectType::ApplyStatusEffect:
            return EnumName(static_cast<StatusEffectType>(Value1()));
        case SkillEffectType::ApplyBuff:
        case SkillEffectType::ApplyDeBuff:
            return EnumName(static_cast<StatType>(Value1()));
        default:
            return std::to_string(Value1());
    }
}

}  // namespace Zorvala
