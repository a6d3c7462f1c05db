#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Skill;
class SkillIcon;
class Text;

/// A skill's icon and what it does, in words. Every part is optional.
class SkillInfoView : public Component {
public:
    void SetUi(const Ref<Skill>& skill);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _nameLabel, _typeLabel, _conditionLabel, _effectsLabel;
    Ref<SkillIcon> _skillIcon;
};

}  // namespace Zorvala
