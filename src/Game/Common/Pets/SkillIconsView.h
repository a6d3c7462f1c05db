#pragma once

#include "Game/Common/Views/SkillIcon.h"
#include "Game/Data/Skill.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

/// A pet's skills as icons, each of which opens its details.
class SkillIconsView : public SimplePrefabPoolView<Ref<Skill>, SkillIcon> {
public:
    static void ShowSkill(const Ref<Skill>& skill);

    void UpdateComp(const Ref<Skill>& skill, const Ref<SkillIcon>& icon) override;
};

}  // namespace Zorvala
