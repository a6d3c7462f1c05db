/*
 * Fills pooled icons with skills and lets those that have a button open the skill's detail page.
 */
#include "Game/Common/Pets/SkillIconsView.h"

#include "Game/Common/Pets/PageSkillDetail.h"
#include "Game/Core/PageOpening.h"

namespace Zorvala {

ZORVALA_COMPONENT(SkillIconsView);

void SkillIconsView::ShowSkill(const Ref<Skill>& skill) {
    PageOpening::OpenSimpleZorvalaPage<PageSkillDetail>(skill, PageLayer::Overlay, true);
}

void SkillIconsView::UpdateComp(const Ref<Skill>& skill, const Ref<SkillIcon>& icon) {
    SimplePrefabPoolView::UpdateComp(skill, icon);
    icon->SetUi(skill);
    if (!icon->Button) return;
    // A pooled icon may have served another skill, whose handler would otherwise still fire on a
    // click.
    icon->Button->ClearOnClick();
    icon->Button->OnClick(this, [skill] { ShowSkill(skill); });
}

}  // namespace Zorvala
