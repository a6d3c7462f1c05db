#pragma once

#include "Game/Data/InstanceMonster.h"

namespace Zorvala {

class InstanceDungeon;
class InstanceMiniGame;
class InstanceMonsterTrial;
class InstanceRaid;

/// Describes one battle to the battle screen: the opponent, the kind of mission and what that mission needs afterwards.
class SBattle : public Object {
public:
    SBattle(int stageId, const SUserMonster& monster);
    SBattle(int stageId, Ref<InstanceMonster> monster) : Monster(std::move(monster)), StageId(stageId) {}
    SBattle(Ref<Zorvala::InstanceDungeon> dungeon, int level, DailyDungeonUsageType usageType);
    SBattle(Ref<InstanceMiniGame> miniGame, int stageId, Ref<InstanceMonster> monster, bool locked);
    explicit SBattle(const Ref<InstanceMonsterTrial>& trial);
    SBattle(Ref<Zorvala::InstanceRaid> raid, int level);

    /// The server's uid of the mini game or raid that offers the battle; otherwise empty.
    std::string Uid;
    Ref<InstanceMonster> Monster;
    Zorvala::MissionType MissionType = Zorvala::MissionType::Adventure;
    /// The stage whose environment is shown.
    int StageId = 0;
    /// The opponent may not be fought yet.
    bool Locked = false;
    Ref<Zorvala::InstanceRaid> InstanceRaid;
    Ref<Zorvala::InstanceDungeon> InstanceDungeon;
    /// Of the raid or dungeon.
    int Level = 0;
    /// There is no fight: the battle begins at the catch.
    bool CatchOnly = false;
    int CatchGroupId = 1;
    int TrialMonsterId = 0;
    Ref<InstanceMiniGame> MiniGame;
    DailyDungeonUsageType DungeonUsageType = DailyDungeonUsageType::None;
    /// Part of the descriptor; no battle sets or reads it yet.
    bool ShowMultiplier = false;
};

}  // namespace Zorvala
