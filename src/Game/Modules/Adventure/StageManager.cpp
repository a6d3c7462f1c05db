/*
 * Keeps the generated stage, replaced as a whole by each record from the server, and answers
 * lookups on its battles.
 */
#include "Game/Modules/Adventure/StageManager.h"

#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceStage.h"
#include "Game/Data/SBattle.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DStage.h"

namespace Zorvala {

void StageManager::UpdateStageResponse(const SUserStage& record) {
    _generatedStage = MakeRef<InstanceStage>(record);
}

Task<> StageManager::ApiFetchStage() {
    // Cleared before the call, so that nobody reads the old stage while the answer is on its way.
    _generatedStage = nullptr;
    const auto answer =
        co_await APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetUserStage(); });
    if (answer.IsOk()) UpdateStageResponse(*answer.Value);
}

std::vector<Ref<InstanceStage>> StageManager::GetAllFromDb() const {
    std::vector<Ref<InstanceStage>> stages;
    // Built from the id alone, without the player's record, and anew on each call.
    for (const DStage* row : DStage::All()) stages.push_back(MakeRef<InstanceStage>(row->IStageId()));
    return stages;
}

// The first match wins. Locked battles are found too, so the caller has to check Locked, as
// PageDiscovery does.
Ref<SBattle> StageManager::GetBattleByMonsterUid(const std::string& monsterUid) const {
    if (!_generatedStage) return nullptr;
    for (const Ref<SBattle>& battle : _generatedStage->Battles()) {
        if (battle->Monster->Uid() == monsterUid) return battle;
    }
    return nullptr;
}

}  // namespace Zorvala
