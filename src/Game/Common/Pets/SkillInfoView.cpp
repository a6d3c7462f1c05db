/*
 * Writes a skill's name, type, condition and effects into those labels that the layout supplies,
 * and passes the skill on to the icon if there is one.
 */
#include "Game/Common/Pets/SkillInfoView.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Views/SkillIcon.h"
#include "Game/Data/Skill.h"

namespace Zorvala {

ZORVALA_COMPONENT(SkillInfoView);

void SkillInfoView::DeclareFields(Fields& fields) {
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("typeLabel", _typeLabel);
    fields.Optional("conditionLabel", _conditionLabel);
    fields.Optional("effectsLabel", _effectsLabel);
    fields.Optional("skillIcon", _skillIcon);
}

void SkillInfoView::SetUi(const Ref<Skill>& skill) {
    // The parts may be missing, but the skill may not: it is read without a check.
    if (_skillIcon) _skillIcon->SetUi(skill);
    if (_nameLabel) _nameLabel->SetText(skill->SkillName());
    if (_typeLabel) _typeLabel->SetText(skill->SkillTypeName());
    if (_conditionLabel) _conditionLabel->SetText(skill->SkillConditionName());
    if (_effectsLabel) _effectsLabel->SetText(skill->SkillEffectsName());
}

}  // namespace Zorvala
