/*
 * Measures one milestone row against the player's star total, which is read afresh on each call.
 */
#include "Game/Data/InstanceStarMilestone.h"

#include "Game/Data/InstancePlayer.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

StarMilestoneType InstanceStarMilestone::StarMilestoneType() const {
    return _row->IStarMilestoneType();
}

bool InstanceStarMilestone::Completed() const {
    return InstancePlayer::CurrentStars() >= _row->IStarCount();
}

float InstanceStarMilestone::Progress() const {
    // A threshold of 0 counts as reached and must not be divided by. Otherwise 30 stars against 20
    // give 1.5.
    if (_row->IStarCount() == 0) return 1;
    return static_cast<float>(InstancePlayer::CurrentStars()) / static_cast<float>(_row->IStarCount());
}

}  // namespace Zorvala
