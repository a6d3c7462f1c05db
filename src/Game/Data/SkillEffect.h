#pragma once

#include <string>

#include "Schema/Enums.h"

namespace Zorvala {

class DSkillEffect;

/// One effect of a skill, read from its table row.
class SkillEffect {
public:
    explicit SkillEffect(const Zorvala::DSkillEffect& row) : _row(&row) {}

    const Zorvala::DSkillEffect* DSkillEffect() const { return _row; }
    Zorvala::SkillEffectType SkillEffectType() const;
    /// In percent.
    int ActivationRate() const;
    Zorvala::SkillEffectTargetType SkillEffectTargetType() const;
    int Value1() const;
    int Value2() const;
    int Value3() const;
    /// The description, with the effect's numbers filled in.
    std::string SkillEffectName() const;

private:
    std::string Value1Name() const;

    const Zorvala::DSkillEffect* _row;
};

}  // namespace Zorvala
