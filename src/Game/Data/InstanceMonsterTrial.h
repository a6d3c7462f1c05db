#pragma once

#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceTrialMission.h"

namespace Zorvala {

/// The trial challenges that are fought against one monster.
class InstanceMonsterTrial : public Object {
public:
    explicit InstanceMonsterTrial(int monsterId);

    int MonsterId() const { return _monsterId; }
    const std::vector<Ref<InstanceTrialMission>>& TrialMissions() const { return _trialMissions; }
    /// The machine of the monster's last trial row, or 0.
    int GachaponId() const { return _gachaponId; }
    int TrialCount() const { return static_cast<int>(_trialMissions.size()); }
    int CompletedTrialCount() const;
    /// A new opponent on every call.
    Ref<InstanceMonster> Monster() const { return InstanceMonster::Create(_monsterId); }

private:
    int _monsterId;
    std::vector<Ref<InstanceTrialMission>> _trialMissions;
    int _gachaponId = 0;
};

}  // namespace Zorvala
