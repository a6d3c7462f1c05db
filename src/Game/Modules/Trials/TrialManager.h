#pragma once

#include "Base/OrderedMap.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

class BattleRecord;
class InstanceGachaponTrial;
class InstanceMonsterTrial;
class InstanceTrialMission;

using TrialMissionList = std::vector<Ref<InstanceTrialMission>>;

/// Which trials are open, which of them a battle has cleared, and the calls that report a trial's outcome.
class TrialManager : public BaseManager<TrialManager> {
public:
    /// By the machine that opens them.
    OrderedMap<int, Ref<InstanceGachaponTrial>> GetUnlockedTrials() const;
    /// None when all are open.
    Ref<InstanceGachaponTrial> GetNextUnlockingGachaponTrial() const;

    TrialMissionList NewlyClearedTrials(const Ref<InstanceMonsterTrial>& monsterTrial,
                                        const Ref<BattleRecord>& record) const;
    /// For a battle that was won. A mission is never cleared twice.
    bool ClearedTrial(const Ref<InstanceTrialMission>& trial, const Ref<BattleRecord>& record) const;

    Task<bool> ApiCompleteTrials(int usedPetId, TrialMissionList clearedTrials);
    Task<bool> ApiFailTrial();
};

}  // namespace Zorvala
