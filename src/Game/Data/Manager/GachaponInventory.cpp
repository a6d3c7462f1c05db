/*
 * Manages the player's machines: which one is active, what a roll or repair needs, and which boss
 * stands next in the chain. Lives, free rolls and beaten bosses are read from the current player
 * on each call, with fallbacks when there is none. The boss logic starts from the highest owned
 * machine and walks the growth and machine tables forward. The Api methods check locally first,
 * then await the server, and raise their events only after a successful answer.
 */
#include "Game/Data/Manager/GachaponInventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Base/Format.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Server/APIManager.h"
#include "Schema/GlobalConfig.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {

namespace {

constexpr char kActiveMachineSetting[] = "current_active_machine";

// Each row names the machine it requires, so a lookup by that column steps forward in the chain.
// None comes back at the end of it.
const DGachapon* MachineAfter(int gachaponId) {
    return DGachapon::GetEntityByKeyUnlockGachaponIdRequirement(gachaponId);
}

template <class Cost>
bool CanPay(const Cost& cost) {
    return ZorvalaResourceManager::Instance().HasSufficientResource(cost);
}

bool CanPayForRolls(const InstanceGachapon& machine, int count) {
    const auto cost = machine.PullCost();
    // The price grows with the count: a pull cost of 100 for 5 rolls is checked as 500.
    if (cost) cost->UpdateQuantity(cost->Quantity() * count);
    return CanPay(cost);
}

}  // namespace

GachaponInventory& GachaponInventory::Instance() {
    return ZorvalaResourceManager::Instance().GachaponInventory();
}

void GachaponInventory::Reset() {
    UniqueInstanceResourceInventory::Reset();
    _isAutoMode = false;
    _rollMultiplier = 1;
}

void GachaponInventory::SetActiveGachaponId(int gachaponId) {
    _activeGachaponId = gachaponId;
    // Without a player the choice is kept in memory only.
    if (const auto player = InstancePlayer::Current()) player->SetSetting(kActiveMachineSetting, gachaponId, true);
}

void GachaponInventory::SetActive(Ref<InstanceGachapon> machine) {
    // For no machine, the remembered id and the saved setting stay as they are, yet the current
    // machine is cleared and the event still goes out.
    if (machine) SetActiveGachaponId(machine->GachaponId());
    _currentActive = machine;
    ActiveUpdatedEvt(machine);
}

void GachaponInventory::SetActive() {
    const auto player = InstancePlayer::Current();
    _activeGachaponId =
        player ? player->GetSettingOrDefault(kActiveMachineSetting, kFirstGachaponId) : kFirstGachaponId;
    const auto chosen = GetResourceByTypeId(_activeGachaponId);
    // If the named machine is not owned, the highest one takes its place, and the overload called
    // here then stores that machine's id as the new setting.
    SetActive(chosen ? chosen : HighestUnlockGachapon());
}

int GachaponInventory::CurrentLife() const {
    const auto player = InstancePlayer::Current();
    return player ? player->LifePoints() : 0;
}

int GachaponInventory::MaxLife() const {
    return GlobalConfig::GetConfig<int>(GlobalConfigType::MaxLife);
}

int GachaponInventory::MissingLife() const {
    // Taken wide and held to an int, so that a life that no machine can have (a damaged answer's) overflows nothing.
    const int64_t missing = int64_t{MaxLife()} - CurrentLife();
    // With a maximum of 5, a life of 2 gives 3 missing. A life of 7 gives -2, which IsLifeFull()
    // also takes as full.
    return static_cast<int>(
        std::clamp<int64_t>(missing, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Ref<InstanceResource> GachaponInventory::RepairCost() const {
    const auto highest = HighestUnlockGachapon();
    return highest ? highest->RepairCost() : nullptr;
}

int GachaponInventory::CurrentFreeRoll() {
    const auto player = InstancePlayer::Current();
    return player ? player->FreeRolls() : 0;
}

bool GachaponInventory::HasSufficientCostToRoll(const Ref<InstanceGachapon>& machine, int multiplier) {
    // The two ways of paying are not mixed: with 2 free rolls left, a multiplier of 5 is refused
    // whatever else the player holds.
    return IsFreeRoll() ? CurrentFreeRoll() >= multiplier : CanPayForRolls(*machine, multiplier);
}

bool GachaponInventory::CanRoll(const Ref<InstanceGachapon>& machine, int multiplier) {
    return machine->Unlocked() && HasSufficientCostToRoll(machine, multiplier);
}

int GachaponInventory::BaseGoldForMiniGameSteal() {
    return GlobalConfig::GetConfig<int>(GlobalConfigType::MiniGameBaseGoldForSteal);
}

GachaponInventory::List GachaponInventory::GetAllFromDb() const {
    List machines;
    for (const auto* row : DGachapon::All()) {
        if (row->BHidden()) continue;
        const auto owned = GetResourceByTypeId(row->IGachaponId());
        machines.push_back(owned ? owned : InstanceResourceFactory::CreateGachapon(row->IGachaponId(), 1));
    }
    return machines;
}

Ref<InstanceGachapon> GachaponInventory::HighestUnlockGachapon() const {
    auto highest = GetResourceByTypeId(kFirstGachaponId);
    int highestRequirement = 0;
    for (const auto& machine : GetAll()) {
        const int requirement = machine->DGachapon()->IUnlockGachaponIdRequirement();
        // The largest required id counts as furthest along. Machines that require nothing (0)
        // never replace the first machine, which is the starting choice: among owned machines
        // requiring 0, 1 and 2, the last one wins.
        if (requirement <= highestRequirement) continue;
        highest = machine;
        highestRequirement = requirement;
    }
    return highest;
}

bool GachaponInventory::IsUnbeatenBoss(int petId) {
    const auto player = InstancePlayer::Current();
    // A pet id of 0 means that no boss is set. Without a player, any other id counts as unbeaten.
    return petId != 0 && !(player && player->DefeatedBosses().contains(petId));
}

GachaponInventory::UpcomingBoss GachaponInventory::FindUpcomingBoss(Ref<InstanceGachapon> start) const {
    if (!start) return {};

    const int gachaponId = start->GachaponId();
    // Starts one above the current level, since levels already reached are behind the player, and
    // stops at the first level without a row. From level 3 it looks at 4, 5 and so on.
    for (int level = start->CurrentLevel() + 1; const auto* row = InstanceGachapon::FindLevelRow(gachaponId, level);
         ++level) {
        if (IsUnbeatenBoss(row->IMiniBossPetId())) {
            return {InstanceResourceFactory::CreatePet(row->IMiniBossPetId()), gachaponId, level};
        }
    }

    const auto* next = MachineAfter(gachaponId);
    if (!next) return {};
    // The boss that unlocks the next machine is reported as guarding level 1 of that machine, not
    // a level of this one.
    if (IsUnbeatenBoss(next->IUnlockBossPetId())) return {GetStageBoss(gachaponId), next->IGachaponId(), 1};
    // The search goes on from level 1 of the next machine, so its level rows are read from 2
    // upwards. It ends when no machine follows.
    return FindUpcomingBoss(InstanceResourceFactory::CreateGachapon(next->IGachaponId(), 1));
}

Ref<InstancePet> GachaponInventory::GetStageBoss(int gachaponId) const {
    const auto* next = MachineAfter(gachaponId);
    if (!next || next->IUnlockBossPetId() == 0) return nullptr;
    return InstanceResourceFactory::CreatePet(next->IUnlockBossPetId());
}

Ref<InstancePet> GachaponInventory::GetCurrentActiveBoss() const {
    const auto highest = HighestUnlockGachapon();
    if (!highest) return nullptr;

    int petId = 0;
    // Looks at one step only, unlike FindUpcomingBoss(): the next level if there is one, otherwise
    // the next machine. If that step has no boss or a beaten one, the result is none, even when a
    // later step has a boss.
    if (const auto* nextLevel = highest->NextDGachaponGrowth()) {
        petId = nextLevel->IMiniBossPetId();
    } else if (const auto* nextMachine = MachineAfter(highest->GachaponId())) {
        petId = nextMachine->IUnlockBossPetId();
    }
    return IsUnbeatenBoss(petId) ? InstanceResourceFactory::CreatePet(petId) : nullptr;
}

bool GachaponInventory::CanFightBoss() const {
    const auto highest = HighestUnlockGachapon();
    const auto boss = FindUpcomingBoss(highest);
    // A found boss also proves that highest is not none, because the search gives nothing without
    // a start. The lines below rely on this.
    if (!boss.Pet) return false;

    // A boss that guards level 5 can be fought from level 4. The machine ids must match first,
    // because levels of different machines cannot be compared.
    const bool guardsNextLevel = boss.GachaponId == highest->GachaponId() && highest->CurrentLevel() >= boss.Level - 1;
    return guardsNextLevel || !highest->HasNextLevel();
}

// The uid is taken by value, so the coroutine owns its copy however long the task stays suspended.
Task<ApiResponse<SGachaPullResponse>> GachaponInventory::ApiRollGachapon(std::string gachaponUid, int multiplier) {
    const auto machine = GetResourceByUid(gachaponUid);
    if (!machine) co_return {};
    if (!HasSufficientCostToRoll(machine, 1)) {
        MainApp::Instance().ShowOutOfRollBundle();
        co_return {};
    }

    const int id = machine->GachaponId();
    // The lambda captures the id and multiplier by value and so needs nothing from the caller.
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.RollGachaAsync(id, multiplier); }, "ApiRollGachapon");
    if (!answer.IsOk()) {
        MainApp::LogWarning(Format("Error trying to roll gachapon {0} multiplier {1}", id, multiplier));
        co_return {};
    }
    GachaponPityUpdatedEvt(machine);
    co_return {ApiResponseType::Success, *answer.Value};
}

Task<GachaponInventory::MachineResponse> GachaponInventory::ApiUpgradeGachapon(Ref<InstanceGachapon> machine) {
    // Checked before the call, so that a player who cannot pay gets the offer and no request is
    // sent.
    if (!CanPay(machine->UpgradeItemCosts())) {
        MainApp::Instance().ShowOutOfGoldBundle();
        co_return {};
    }

    const auto answer = co_await APIManager::Instance().DoServerCall(
        [id = machine->GachaponId()](APIManager& api) { return api.UpgradeGachaAsync(id); }, "ApiUpgradeGachapon");
    if (!answer.IsOk()) co_return {};
    GachaponUpgradedEvt(machine);
    co_return {ApiResponseType::Success, machine};
}

Task<GachaponInventory::MachineResponse> GachaponInventory::ApiBuyAsync(Ref<InstanceGachapon> machine) {
    const int id = machine->GachaponId();
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.UnlockGachaAsync(id); }, "ApiBuyAsync");
    if (!answer.IsOk()) co_return {};
    // Looked up again after the answer, because the machine passed in may be only a preview from
    // GetAllFromDb(), while the inventory holds the owned one.
    co_return {ApiResponseType::Success, GetResourceByTypeId(id)};
}

Task<ApiResponse<SGameUser>> GachaponInventory::ApiRepairLife() {
    // Comes before the price check, so a player with full lives gets this message and not the gold
    // offer.
    if (IsLifeFull()) {
        MainApp::Instance().ShowGenericDialogue("Error", "Does not need any repair", "Okay");
        co_return {};
    }
    if (!CanPay(RepairCost())) {
        MainApp::Instance().ShowOutOfGoldBundle();
        co_return {};
    }

    const auto answer = co_await APIManager::Instance().DoServerCall(
        [](APIManager& api) { return api.RepairLifeAsync(); }, "ApiRepairLife");
    if (!answer.IsOk()) co_return {};
    LifeRepairedEvt();
    // An answer without a user still counts as a success and gives a default one.
    co_return {ApiResponseType::Success, answer.GameUser.value_or(SGameUser{})};
}

}  // namespace Zorvala
