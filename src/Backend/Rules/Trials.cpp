/*
 * Checks and rewards the trials that a won battle cleared. Each named mission passes the checks
 * against the player as the missions before it left them, then pays its rewards and joins the
 * completed set. Won or lost, the battle also counts towards the play-trial achievement.
 */
#include "Backend/Rules/Trials.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Quests.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala::Backend::Trials {
namespace {

bool Qualifies(const Pets::Fighter& pet, const DTrialMission& trial) {
    switch (trial.ITrialType()) {
        case TrialType::ElementLimit:
            return std::ranges::count(trial.SData(), static_cast<int>(pet.Element)) > 0;
        case TrialType::RarityLimit:
            // The first number is a ceiling: with 2, rarities up to and including 2 pass.
            return static_cast<int>(pet.Rarity) <= trial.SData().at(0);
        default:
            return true;
    }
}

const DTrialMission& Check(const Player& player, const STrialMissionCompleteRequest& mission) {
    const DTrialMission& trial =
        Found(DTrialMission::FindEntity([&](const auto* row) { return row->ITrialId() == mission.MissionId; }),
              "There is no such trial.");
    // The requirement comes from a row found by the trial's monster, which need not be the trial's
    // own row. The trial itself matches, so the search cannot come back empty.
    const int requiredId = DTrialMission::FindEntity([&](const auto* row) {
                               return row->IMonsterId() == trial.IMonsterId();
                           })->ITrialIDrequirement();

    Require(!player.Trials.contains(mission.MissionId), "That trial has been completed.");
    Require(player.Machines.contains(trial.IUnlockRequirementGachaponId()) &&
                (requiredId == 0 || player.Trials.contains(requiredId)),
            "That trial is locked.");
    // One qualifying pet is enough, but an empty list of fighters fails even a trial without a
    // condition.
    Require(std::ranges::any_of(Pets::Fighters(player, mission.UsedPetId),
                                [&](const Pets::Fighter& pet) { return Qualifies(pet, trial); }),
            "That pet does not meet the trial's condition.");
    return trial;
}

}  // namespace

std::vector<std::string> Complete(Play& play, const std::vector<STrialMissionCompleteRequest>& missions) {
    Require(!missions.empty(), "No trial was named.");
    std::vector<SRewardDisplay> shown;
    for (const STrialMissionCompleteRequest& mission : missions) {
        Holdings::Append(shown, Holdings::Grant(play, Check(play.Me, mission).RRewards()));
        // Recorded inside the loop, so that a mission named twice is refused the second time, and
        // one that requires an earlier mission of the same list finds it completed.
        play.Me.Trials.insert(mission.MissionId);
    }
    // Counted once for the battle, however many missions it cleared.
    Quests::Count(play.Me, AchievementCategory::PlayTrial);
    return Holdings::Texts(shown);
}

void Fail(Play& play) {
    Quests::Count(play.Me, AchievementCategory::PlayTrial);
}

}  // namespace Zorvala::Backend::Trials
