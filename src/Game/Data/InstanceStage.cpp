/*
 * Turns the server's record of a stage into battles and reads the fixed data from the stage's
 * table row. The row is looked up by `_stageId` on each call, so it follows the id that ApplyData
 * takes over.
 */
#include "Game/Data/InstanceStage.h"

#include "Base/Format.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/RequireRow.h"
#include "Game/MainAppLog.h"
#include "Schema/Tables/DMonster.h"
#include "Schema/Tables/DStage.h"

namespace Zorvala {

void InstanceStage::ApplyData(const Zorvala::SUserStage& record) {
    _record = record;
    _stageId = record.ActiveStageId;
    // Cleared first, so that applying a newer record replaces the battles instead of adding to
    // them.
    _battles.clear();
    for (const auto& monster : record.Monsters) {
        if (DMonster::GetEntityByKeyMonsterId(monster.IMonsterId)) {
            _battles.push_back(MakeRef<SBattle>(_stageId, monster));
        } else {
            MainAppLog::LogWarning("InstanceStage", Format("Unknown monster {0}", monster.IMonsterId));
        }
    }
}

const DStage* InstanceStage::DStage() const {
    return DStage::GetEntityByKeyStageId(_stageId);
}

std::string InstanceStage::IconAddress() const {
    return DStage() ? DStage()->GetSIconAssetAddress() : "";
}

bool InstanceStage::Locked() const {
    const auto player = InstancePlayer::Current();
    // Without a player the level counts as 0, which locks a stage that requires level 1 or more. A
    // player exactly at the required level is let in.
    const int level = player ? player->SGameUser().Level : 0;
    return level < RequireRow(DStage(), "Stage", _stageId)->IUnlockPlayerLevelRequirement();
}

}  // namespace Zorvala
