/*
 * Shows a skill by passing its icon address to an image; the load is not awaited, so the picture
 * may appear after SetUi has returned.
 */
#include "Game/Common/Pets/SkillIcon.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/Skill.h"
#include "Game/Runtime/Ui/VantorButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(SkillIcon);

void SkillIcon::DeclareFields(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Optional("button", Button);
}

void SkillIcon::SetUi(const Ref<Skill>& skill) {
    _icon->SetAddressableImage(skill->IconAddress()).Forget();
}

}  // namespace Zorvala
