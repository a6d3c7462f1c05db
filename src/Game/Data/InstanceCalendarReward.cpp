/*
 * Holds one day's parsed rewards and works out from the calendar's progress whether that day is
 * claimed.
 */
#include "Game/Data/InstanceCalendarReward.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/Tables/DCalendarRewards.h"

namespace Zorvala {

InstanceCalendarReward::InstanceCalendarReward(const DCalendarRewards* row, const SCalendarProgress& progress)
    : _rewards(InstanceResourceFactory::ParseResources(row->RRewards())), _gameData(row) {
    UpdateProgress(progress);
}

int InstanceCalendarReward::RewardId() const {
    return _gameData->IRewardId();
}

void InstanceCalendarReward::UpdateProgress(const SCalendarProgress& progress) {
    const int rewardId = RewardId();
    // Earlier days count as claimed and later ones do not; with current day 3 claimed, days 1 to 3
    // are claimed.
    _claimed = rewardId == progress.CurrentRewardId ? progress.IsClaimed : rewardId < progress.CurrentRewardId;
}

}  // namespace Zorvala
