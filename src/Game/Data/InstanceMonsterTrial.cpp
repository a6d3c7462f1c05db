/*
 * Collects one monster's trials in table order and counts those completed.
 */
#include "Game/Data/InstanceMonsterTrial.h"

#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {

InstanceMonsterTrial::InstanceMonsterTrial(int monsterId) : _monsterId(monsterId) {
    for (const auto* row : DTrialMission::All()) {
        if (row->IMonsterId() != monsterId) continue;
        _trialMissions.push_back(MakeRef<InstanceTrialMission>(row->ITrialId()));
        // Each matching row overwrites the machine id, so rows for machines 2 and then 5 leave 5.
        _gachaponId = row->IGachaponId();
    }
}

// Counted anew on each call instead of being stored, so there is no total to keep up to date.
int InstanceMonsterTrial::CompletedTrialCount() const {
    return static_cast<int>(
        std::ranges::count_if(_trialMissions, [](const auto& trial) { return trial->Completed(); }));
}

}  // namespace Zorvala
