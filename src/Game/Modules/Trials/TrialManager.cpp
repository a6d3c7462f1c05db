/*
 * Decides from the DTrialMission table and the owned machines which trials are open, checks a
 * battle's record against an opponent's missions, and reports the outcome to the server. The
 * queries keep no state and read the inventory afresh on each call. Judging and reporting are
 * separate steps: NewlyClearedTrials yields the list that ApiCompleteTrials can send.
 */
#include "Game/Modules/Trials/TrialManager.h"

#include "Game/Data/InstanceGachaponTrial.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstanceTrialMission.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Battle/Rules/BattleRecord.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {

namespace {

// A row is open once the inventory holds the machine named as its unlock requirement.
bool IsOpen(const DTrialMission* row) {
    return static_cast<bool>(GachaponInventory::Instance().GetResourceByTypeId(row->IUnlockRequirementGachaponId()));
}

}  // namespace

OrderedMap<int, Ref<InstanceGachaponTrial>> TrialManager::GetUnlockedTrials() const {
    OrderedMap<int, Ref<InstanceGachaponTrial>> groups;
    for (const DTrialMission* row : DTrialMission::FindEntities(IsOpen)) {
        // Several rows can share an opener; the first one creates the group and the rest find it
        // there.
        auto& group = groups[row->IUnlockRequirementGachaponId()];
        if (!group) group = MakeRef<InstanceGachaponTrial>(row->IGachaponId());
    }
    return groups;
}

Ref<InstanceGachaponTrial> TrialManager::GetNextUnlockingGachaponTrial() const {
    const auto closed = DTrialMission::FindEntities(std::not_fn(IsOpen));
    if (closed.empty()) return nullptr;
    return MakeRef<InstanceGachaponTrial>(
        std::ranges::min(closed, {}, &DTrialMission::IUnlockRequirementGachaponId)->IGachaponId());
}

TrialMissionList TrialManager::NewlyClearedTrials(const Ref<InstanceMonsterTrial>& monsterTrial,
                                                  const Ref<BattleRecord>& record) const {
    TrialMissionList cleared;
    for (const auto& trial : monsterTrial->TrialMissions()) {
        if (ClearedTrial(trial, record)) cleared.push_back(trial);
    }
    return cleared;
}

bool TrialManager::ClearedTrial(const Ref<InstanceTrialMission>& trial, const Ref<BattleRecord>& record) const {
    // The limits below do not look at PlayerWon, hence the need for a won battle. They include
    // their bound: with a turn limit of 5, turn 5 clears and turn 6 does not.
    if (trial->Completed()) return false;

    const Ref<InstancePet>& pet = record->BattlePetPlayer->InstancePet();
    switch (trial->TrialType()) {
        case TrialType::Win:
            return record->PlayerWon;
        case TrialType::TurnLimit:
            return record->TurnCount <= trial->TurnLimit();
        case TrialType::ElementLimit:
            return std::ranges::count(trial->ElementsLimit(), pet->Element()) > 0;
        case TrialType::RarityLimit:
            return pet->Rarity() <= trial->RarityLimit();
        default:
            return false;
    }
}

Task<bool> TrialManager::ApiCompleteTrials(int usedPetId, TrialMissionList clearedTrials) {
    std::vector<STrialMissionCompleteRequest> missions;
    for (const auto& trial : clearedTrials) missions.push_back({.MissionId = trial->TrialId(), .UsedPetId = usedPetId});

    // The request list is copied into the callback. An empty list still makes the call.
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [missions](APIManager& api) { return api.CompleteTrailMissionsAsync(missions); });
    co_return answer.IsOk();
}

Task<bool> TrialManager::ApiFailTrial() {
    const auto answer = co_await APIManager::Instance().DoServerCall([](APIManager& api) { return api.FailTrials(); });
    co_return answer.IsOk();
}

}  // namespace Zorvala
