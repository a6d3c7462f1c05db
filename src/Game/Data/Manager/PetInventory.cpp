/*
 * Runs the player's pet actions as coroutines: check locally, ask the server through Request, then
 * raise the matching event. Request yields just whether the call was granted; the new pet data is
 * expected in the held objects, which the resource manager's snapshot intake changes in place.
 * Reviving and evolving check their cost with CanPayOrExplain, upgrading with a check of its own.
 * Transmuting and evolving also end in Consume, since the intake never removes a pet by omission.
 */
#include "Game/Data/Manager/PetInventory.h"

#include "Base/Format.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala {

namespace {

using PetEndpoint = Task<GameUserResponse<>> (APIManager::*)(int petId);

/// Whether the server granted the action.
Task<bool> Request(PetEndpoint endpoint, int petId, std::string callName) {
    // The lambda copies the endpoint and the id, so it holds no reference to this frame.
    const auto answer =
        co_await APIManager::Instance().DoServerCall([=](APIManager& api) { return (api.*endpoint)(petId); }, callName);
    co_return answer.IsOk();
}

bool CanPayOrExplain(const ResourceList& cost) {
    if (ZorvalaResourceManager::Instance().HasSufficientResource(cost)) return true;
    MainApp::Instance().ShowGenericDialogue("Error", "Does not have enough resource", "Okay");
    return false;
}

// The album row that lists the pet, or none, which UpgradeGachapon takes as no machine to raise.
const DPetAlbum* AlbumOf(int petId) {
    return DPetAlbum::FindEntity([&](const auto* album) { return std::ranges::count(album->SPetIds(), petId) > 0; });
}

int CountPetsAtMaxLevel(const DPetAlbum* row) {
    const auto album = MakeRef<InstancePetAlbum>(row);
    return static_cast<int>(std::ranges::count_if(album->Pets(), [](const auto& pet) { return pet->IsMaxLevel(); }));
}

}  // namespace

PetInventory& PetInventory::Instance() {
    return ZorvalaResourceManager::Instance().PetInventory();
}

Ref<InstancePet> PetInventory::GetPet(int petId) const {
    const auto held = GetResourceByTypeId(petId);
    return held ? held : InstanceResourceFactory::CreatePet(petId);
}

PetInventory::List PetInventory::GetNoOwned(bool setMaxLevel) const {
    auto pets = GetAllFromDb();
    // Held pets must go first: the list carries the held objects themselves, and LocalSetMaxLevel
    // would change those too.
    std::erase_if(pets, [](const auto& pet) { return pet->Owned(); });
    if (setMaxLevel) {
        for (const auto& pet : pets) pet->LocalSetMaxLevel();
    }
    return pets;
}

PetInventory::List PetInventory::GetAllFromDb() const {
    List pets;
    for (const auto* species : DPet::All()) pets.push_back(GetPet(species->IPetId()));
    return pets;
}

// The pet is taken by value, so the coroutine keeps it alive while it waits for the server.
Task<PetInventory::PetResponse> PetInventory::ApiUpgradePet(Ref<InstancePet> pet) {
    if (!pet->CanUpgrade()) co_return {};
    if (!ZorvalaResourceManager::Instance().HasSufficientResource(pet->UpgradeItemCosts())) {
        MainApp::Instance().ShowOutOfGoldBundle();
        co_return {};
    }
    if (!co_await Request(&APIManager::LevelPetAsync, pet->PetId(), "ApiUpgradePet")) co_return {};

    // Read after the answer, when a held pet already has its new level. Reaching the top level is
    // what raises the target of the machine.
    if (pet->CurrentLevel() == pet->MaxLevel()) co_await UpgradeGachapon(pet);
    PetUpgradedEvt(pet);
    co_return {ApiResponseType::Success, pet};
}

Task<> PetInventory::UpgradeGachapon(Ref<InstancePet> pet) {
    const auto* album = AlbumOf(pet->PetId());
    const auto machine =
        album ? GachaponInventory::Instance().GetResourceByTypeId(album->IUnlockGachaponId()) : nullptr;
    if (!machine) co_return;

    // With 2 pets of the album at their top level the target is 3; a machine whose maximum is 2
    // still stops at 2 in the loop below.
    const int targetLevel = CountPetsAtMaxLevel(album) + 1;
    MainApp::LogWarning(Format("Total max pet level in machine {0} : {1}", machine->GachaponId(), targetLevel));
    MainApp::LogWarning(Format("Current Machine level {0} / {1}", machine->CurrentLevel(), machine->MaxLevel()));

    while (machine->CurrentLevel() < std::min(machine->MaxLevel(), targetLevel)) {
        const int levelBefore = machine->CurrentLevel();
        const auto response = co_await GachaponInventory::Instance().ApiUpgradeGachapon(machine);
        // Asking again after a refusal, or after an answer that raised nothing, would never end.
        if (!response.IsSuccess() || machine->CurrentLevel() <= levelBefore) co_return;
        MainApp::LogWarning(
            Format("After upgrade Machine level {0} / {1}", machine->CurrentLevel(), machine->MaxLevel()));
    }
    MainApp::LogWarning("EndUpgrade");
}

Task<PetInventory::PetResponse> PetInventory::ApiRevivePet(Ref<InstancePet> pet) {
    // A living pet returns before the cost is looked at, so no dialogue appears for it.
    if (pet->IsAlive() || !CanPayOrExplain(pet->ReviveCost())) co_return {};
    if (!co_await Request(&APIManager::RevivePetAsync, pet->PetId(), "ApiRevivePet")) co_return {};

    PetRevivedEvt(pet);
    co_return {ApiResponseType::Success, pet};
}

Task<PetInventory::PetResponse> PetInventory::ApiKillPet(Ref<InstancePet> pet) {
    if (!pet->IsAlive()) co_return {};
    if (!co_await Request(&APIManager::KillPetAsync, pet->PetId(), "ApiKillPet")) co_return {};

    PetDeadEvt(pet);
    co_return {ApiResponseType::Success, pet};
}

Task<PetInventory::PetResponse> PetInventory::ApiTransmutePet(Ref<InstancePet> pet) {
    if (!pet->CanTransmute()) co_return {};
    if (!co_await Request(&APIManager::TransmutePetAsync, pet->PetId(), "ApiTransmutePet")) co_return {};

    // The removal precedes the event, so subscribers no longer find the pet in the inventory but
    // still get the object.
    Consume(pet);
    PetTransmutedEvt(pet);
    co_return {ApiResponseType::Success, pet};
}

Task<PetInventory::EvolveResponse> PetInventory::ApiEvolvePet(Ref<InstancePet> pet) {
    if (!pet->CanEvolve() || !CanPayOrExplain(pet->EvolveCost())) co_return {};
    if (!co_await Request(&APIManager::EvolvePetAsync, pet->PetId(), "ApiEvolvePet")) co_return {};

    // Not GetPet, which would hide a missing result behind a placeholder.
    const auto evolved = GetResourceByTypeId(pet->DPet()->IEvolvePetId());
    Consume(pet);
    PetEvolvedEvt(pet, evolved);
    co_return {ApiResponseType::Success, {pet, evolved}};
}

void PetInventory::Consume(const Ref<InstancePet>& pet) {
    // Removed first, so that subscribers of the removal see an inventory without the pet.
    RemoveResource(pet);
    ZorvalaResourceManager::Instance().DispatchResourceRemoved(pet);
}

}  // namespace Zorvala
