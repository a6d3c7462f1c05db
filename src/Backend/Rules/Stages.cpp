/*
 * Keeps the wild pets of the player's active stage. Populate replaces the whole list and restarts
 * the clock, either when Advance finds the time has come or when Refresh spends one of the day's
 * refreshes.
 */
#include "Backend/Rules/Stages.h"

#include "Backend/Rules/Draws.h"
#include "Backend/Rules/Standing.h"
#include "Backend/Rules/Talents.h"
#include "Schema/Tables/DMonster.h"
#include "Schema/Tables/DStage.h"

namespace Zorvala::Backend::Stages {
namespace {

constexpr int kHoursBetweenArrivals = 4;

void Populate(Play& play) {
    SUserStage& stage = play.Me.Stage;
    const int openSlots =
        Standing::Config(GlobalConfigType::AdventureBaseSlot) + Talents::Bonus(play.Me, TalentType::AddSlot);
    // Counted from now, so arrivals missed during a long absence do not pile up.
    stage.ResetTs = play.Now.AddHours(kHoursBetweenArrivals);
    stage.Monsters.clear();
    const int generatorId = DStage::GetEntityByKeyStageId(stage.ActiveStageId)->IMonsterGeneratorId();
    for (const int monsterId : Draws::Generate(play.Dice, generatorId)) {
        // The size is read before the push: with 3 open slots the first three are open and the
        // fourth is locked.
        stage.Monsters.push_back({monsterId, std::ssize(stage.Monsters) >= openSlots});
    }
}

}  // namespace

void Advance(Play& play) {
    // A missing time means the stage was never filled, so it is filled at once.
    if (!play.Me.Stage.ResetTs || *play.Me.Stage.ResetTs <= play.Now) Populate(play);
}

void DefeatWildPet(Play& play, int petId) {
    std::vector<SUserMonster>& monsters = play.Me.Stage.Monsters;
    const auto beaten = std::ranges::find_if(monsters, [&](const SUserMonster& each) {
        return !each.Locked && DMonster::GetEntityByKeyMonsterId(each.IMonsterId)->IPetId() == petId;
    });
    Require(beaten != monsters.end(), "That pet is not there to be caught.");
    monsters.erase(beaten);
}

SUserStage Current(Play& play) {
    return play.Me.Stage;
}

void Refresh(Play& play, int stageId) {
    Require(play.Me.Today.StageRefreshes < kDailyRefreshes, "You have no energy left today.");
    // Comes first, so a refused stage costs no refresh and Populate draws from the new one.
    Activate(play, stageId);
    ++play.Me.Today.StageRefreshes;
    Populate(play);
}

void Activate(Play& play, int stageId) {
    const DStage& stage = Found(DStage::GetEntityByKeyStageId(stageId), "There is no such stage.");
    Require(Standing::Level(play.Me) >= stage.IUnlockPlayerLevelRequirement(),
            "That stage needs a higher player level.");
    play.Me.Stage.ActiveStageId = stageId;
}

}  // namespace Zorvala::Backend::Stages
