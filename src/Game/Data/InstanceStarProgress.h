#pragma once

#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstanceStarMilestoneGroup.h"

namespace Zorvala {

ZORVALA_ENUM(StarProgressType, None = 0, StarMilestone = 1, StarQuest = 2);

/// One entry of the star progress list: a milestone ladder or a star quest.
class InstanceStarProgress : public Object {
public:
    explicit InstanceStarProgress(Ref<InstanceStarMilestoneGroup> group) : _group(std::move(group)) {}
    explicit InstanceStarProgress(Ref<InstanceAchievement> starQuest) : _starQuest(std::move(starQuest)) {}

    const Ref<InstanceStarMilestoneGroup>& StarMilestoneGroup() const { return _group; }
    const Ref<InstanceAchievement>& StarQuest() const { return _starQuest; }
    Zorvala::StarProgressType StarProgressType() const;

    /// The stars of the step that the player is on.
    int CurrentTotalProgress() const;
    /// The stars of the goal ahead, or of the last one when none is left.
    int NextTotalProgress() const;

private:
    Ref<InstanceStarMilestoneGroup> _group;
    Ref<InstanceAchievement> _starQuest;
};

}  // namespace Zorvala
