#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Skill;
class VantorButton;
class VantorImage;

/// A skill's picture, which may be a button.
class SkillIcon : public Component {
public:
    void SetUi(const Ref<Skill>& skill);

    void DeclareFields(Fields& fields) override;

    Ref<VantorButton> Button;

private:
    Ref<VantorImage> _icon;
};

}  // namespace Zorvala
