#include "Game/Data/InstanceCalendarReward.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/Tables/DCalendarRewards.h"

namespace Zorvala {

InstanceCalendarReward::InstanceCalendarReward(const DCalendarRewards* row, const SCalendarProgress& progress)
    : _rewardId(row->IRewardId()), _rewards(InstanceResourceFactory::ParseResources(row->RRewards())) {
    UpdateProgress(progress);
}

void InstanceCalendarReward::UpdateProgress(const SCalendarProgress& progress) {
    _claimed = _rewardId == progress.CurrentRewardId ? progress.IsClaimed : _rewardId < progress.CurrentRewardId;
}

}  // namespace Zorvala
