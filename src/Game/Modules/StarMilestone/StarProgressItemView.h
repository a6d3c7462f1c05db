#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class AchievementView;
class InstanceStarProgress;
class StarMilestoneInfoView;

/// One goal on the star total: a star quest or a ladder of milestones.
class StarProgressItemView : public Component {
public:
    void SetUi(const InstanceStarProgress& progress);
    void DeclareFields(Fields& fields) override;

private:
    Ref<AchievementView> _starQuestView;
    Ref<StarMilestoneInfoView> _starMilestoneInfoView;
    Ref<Node> _starQuestIcon, _starMilestoneIcon;
};

}  // namespace Zorvala
