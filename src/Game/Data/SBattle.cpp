/*
 * Fills one battle descriptor from each kind of opponent source. Each constructor sets only what
 * its mission needs and leaves the other fields at the defaults of the class, so a reader has to
 * look at MissionType, or at MiniGame, before relying on Level, StageId or the source references.
 */
#include "Game/Data/SBattle.h"

#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstanceRaid.h"

namespace Zorvala {

namespace {

constexpr int kTrialStageId = 1;

}  // namespace

SBattle::SBattle(int stageId, const SUserMonster& monster)
    : Monster(InstanceMonster::Create(monster.IMonsterId)), StageId(stageId), Locked(monster.Locked) {}

SBattle::SBattle(Ref<Zorvala::InstanceDungeon> dungeon, int level, DailyDungeonUsageType usageType)
    : Monster(dungeon->GetMonsterForLevel(level)),
      MissionType(MissionType::Dungeon),
      InstanceDungeon(dungeon),
      Level(level),
      DungeonUsageType(usageType) {}

// MissionType keeps its default, Adventure; the MiniGame reference is what marks this battle.
SBattle::SBattle(Ref<InstanceMiniGame> miniGame, int stageId, Ref<InstanceMonster> monster, bool locked)
    : Uid(miniGame->SMiniGame().Uid),
      Monster(std::move(monster)),
      StageId(stageId),
      Locked(locked),
      MiniGame(miniGame) {}

// Keeps the trial's monster id, not the trial itself.
SBattle::SBattle(const Ref<InstanceMonsterTrial>& trial)
    : Monster(trial->Monster()),
      MissionType(MissionType::Trials),
      StageId(kTrialStageId),
      TrialMonsterId(trial->MonsterId()) {}

SBattle::SBattle(Ref<Zorvala::InstanceRaid> raid, int level)
    : Uid(raid->SRaid().Uid),
      Monster(raid->GetMonsterForLevel(level)),
      MissionType(MissionType::Raid),
      InstanceRaid(raid),
      Level(level) {}

}  // namespace Zorvala
