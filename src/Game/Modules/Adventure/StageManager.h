#pragma once

#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

class InstanceStage;
class SBattle;

struct SUserStage;

/// The wild pets on offer to the player, and the stage whose scenery the discovery scene shows.
class StageManager : public BaseManager<StageManager> {
public:
    /// None until the server has told it.
    const Ref<InstanceStage>& GeneratedStage() const { return _generatedStage; }
    void UpdateStageResponse(const SUserStage& record);
    /// After a failure there is no generated stage: the last one may be out of date, or another account's.
    Task<> ApiFetchStage();

    int EnvironmentStageId() const { return _environmentStageId; }
    void SetEnvironmentStageId(int stageId) { _environmentStageId = stageId; }

    std::vector<Ref<InstanceStage>> GetAllFromDb() const;
    /// None when no wild pet has that uid.
    Ref<SBattle> GetBattleByMonsterUid(const std::string& monsterUid) const;

private:
    Ref<InstanceStage> _generatedStage;
    int _environmentStageId = 1;
};

}  // namespace Zorvala
