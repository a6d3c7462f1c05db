/*
 * Pairs a reward row with a claimed flag that is recomputed from the calendar's progress, at
 * construction and at each update.
 */
#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class DCalendarRewards;

/// One day of a daily-login calendar.
class InstanceCalendarReward : public Object {
public:
    InstanceCalendarReward(const DCalendarRewards* row, const SCalendarProgress& progress);

    void UpdateProgress(const SCalendarProgress& progress);

    int RewardId() const;
    const ResourceList& Rewards() const { return _rewards; }
    bool Claimed() const { return _claimed; }

private:
    // Declared before _gameData and so built first, hence parsed from the constructor's row
    // argument.
    ResourceList _rewards;
    bool _claimed = false;
    const DCalendarRewards* _gameData;
};

}  // namespace Zorvala
