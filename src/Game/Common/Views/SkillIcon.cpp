/*
 * Sets the image from the icon address of the skill it is given; the skill itself is not kept
 * afterwards.
 */
#include "Game/Common/Views/SkillIcon.h"

#include "Engine/Ui/Image.h"
#include "Game/Data/Skill.h"
#include "Game/Runtime/Ui/VantorButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(SkillIcon);

void SkillIcon::SetUi(const Ref<Skill>& skill) {
    _icon->SetSprite(skill->IconAddress());
}

void SkillIcon::DeclareFields(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Optional("button", Button);
}

}  // namespace Zorvala
