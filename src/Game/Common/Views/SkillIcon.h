#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class Skill;
class VantorButton;

/// The icon of one skill.
class SkillIcon : public Component {
public:
    void SetUi(const Ref<Skill>& skill);

    void DeclareFields(Fields& fields) override;

    /// It may be absent.
    Ref<VantorButton> Button;

private:
    Ref<Image> _icon;
};

}  // namespace Zorvala
