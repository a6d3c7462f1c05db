/*
 * Puts a player into a chosen state, partly by writing to `play.Me` directly and partly through
 * the rules for holdings, pets, machines and quests. Reaching a machine builds on the smaller
 * steps: the starter pet is levelled, then the highest machine is raised through its album pets
 * and its boss defeated, until the wanted machine is there. Forced rolls and catches are only
 * stored on the player here.
 */
#include "Backend/Staging.h"

#include "Backend/Rules/Events.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/MiniGames.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Schema/PetRules.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DAchievement.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala::Backend::Staging {
namespace {

void RaiseMachine(Play& play, const DGachapon& machine, int level) {
    const int machineId = machine.IGachaponId();
    const std::vector<int>& album = Machines::AlbumPets(machine);
    // Level 3 maxes the first two album pets; a level beyond the album's size stops at its last
    // pet.
    for (int i = 0; i < std::min<int>(level - 1, std::ssize(album)); ++i) {
        SetPetLevel(play, album[i], PetRules::MaxLevel(DPet::GetEntityByKeyPetId(album[i])->IGrowthId()));
    }
    while (const auto* next =
               DGachaponGrowth::GetEntityByKeyGrowth(machine.IGrowthId(), play.Me.Machines[machineId].Level + 1)) {
        // A growth row with a mini boss ends the climb even below `level`.
        if (next->ILevel() > level || next->IMiniBossPetId() != 0) break;
        Machines::Upgrade(play, machineId);
    }
}

}  // namespace

void Give(Play& play, std::string_view resources) {
    Holdings::Grant(play, ResourceText::ParseJoined(resources));
    Events::PayMilestones(play);
}

void SetItem(Play& play, ItemType item, int64_t quantity) {
    // Adds the difference, so 30 held and 10 wanted passes -20.
    Holdings::Add(play.Me, Holdings::Item(item, quantity - Holdings::Count(play.Me, item)));
}

void SetPetLevel(Play& play, int petId, int level) {
    if (!play.Me.Pets.contains(petId)) Pets::Adopt(play.Me, petId);
    // Counted before the level is overwritten, as the gain is taken from the old one; a lowered
    // level counts as 0.
    Quests::Count(play.Me, AchievementCategory::PetLevelUp, 0, std::max(0, level - play.Me.Pets[petId].Level));
    play.Me.Pets[petId].Level = level;
}

void SkipTutorial(Play& play) {
    if (play.Me.Pets[Pets::kStarterId].Level == 1) Pets::LevelUp(play, Pets::kStarterId);
}

void ReachMachine(Play& play, int machineId, int level) {
    SkipTutorial(play);
    while (!play.Me.Machines.contains(machineId)) {
        // With no level limit, the climb ends at a mini boss or after the last growth row.
        RaiseMachine(play, Machines::Highest(play.Me), std::numeric_limits<int>::max());
        const int bossId = Machines::WaitingBoss(play.Me);
        Require(bossId != 0, "That machine is not on the way.");
        Machines::DefeatBoss(play, bossId);
    }
    RaiseMachine(play, *DGachapon::GetEntityByKeyGachaponId(machineId), level);
    for (const char* key : {"current_active_machine", "highest_machine_unlocked"}) {
        play.Me.Settings[key] = std::to_string(machineId);
    }
}

void ReachStars(Play& play, int stars) {
    // Adds just the shortfall: 60 for 40 held and 100 wanted, 0 when there are enough.
    play.Me.RetiredStars += std::max(0, stars - Standing::Stars(play.Me));
}

void ClaimStarQuests(Play& play) {
    for (const DAchievement* quest : DAchievement::All()) {
        if (quest->IAchievementType() != AchievementType::StarQuest) continue;
        // Read anew for each quest, so that claims made earlier in the loop are taken into
        // account.
        const auto progress = Quests::Progress(play.Me);
        const SUserQuest* state = progress.Find(std::to_string(quest->IAchievementId()));
        if (state && !state->Claimed && state->P >= quest->IProgressionAmount())
            Quests::Claim(play, quest->IAchievementId());
    }
}

void ForceMiniGame(Play& play, MiniGameType type) {
    play.Me.ForcedRolls.push_back({.MiniGameId = MiniGames::OfType(play.Me, type).IMiniGameId()});
}

void ForceDrop(Play& play, std::string resources) {
    play.Me.ForcedRolls.push_back({.Reward = std::move(resources)});
}

void ForceCatch(Play& play, bool success) {
    // Holds one outcome, so a second call replaces the first instead of queueing behind it.
    play.Me.ForcedCatch = success;
}

}  // namespace Zorvala::Backend::Staging
