/*
 * Drives the player's highest unlocked machine and the pets of its album through server calls that
 * are awaited one after another. The full run makes that machine active, gives its pets, raises
 * them, raises the machine and then beats the boss, each of these server steps under its own
 * progress dialogue. The pets come first because the later steps work with pets that the player
 * holds. The steps pass nothing to each other: each looks up the machine and its album again, so
 * they depend on the calls having updated the inventories.
 */
#include "Game/DebugOptions/MachineCheats.h"

#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Tutorial/TutorialManager.h"
#include "Game/Server/APIManager.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Wire/Battle.h"

namespace Zorvala::MachineCheats {
namespace {

constexpr int kMachineChangeMs = 1000;
constexpr int kCatchingPetId = 101;

Ref<InstanceGachapon> HighestMachine() {
    return GachaponInventory::Instance().HighestUnlockGachapon();
}

std::vector<Ref<InstancePet>> AlbumPets() {
    return MakeRef<InstancePetAlbum>(HighestMachine()->PetAlbumId())->Pets();
}

/// The server refuses a catch by a pet that the player does not hold.
int CatchingPetId() {
    // The fallback is the album's first pet, which the full run has asked the server to give
    // before it comes to the boss. `at` throws if the album is empty.
    if (PetInventory::Instance().GetPet(kCatchingPetId)->Owned()) return kCatchingPetId;
    return AlbumPets().at(0)->PetId();
}

/// A dialogue without buttons, open until the guard ends.
ScopeGuard ShowProgress(const std::string& title) {
    const PageHandle dialogue = MainApp::Instance().ShowGenericDialogue(title, "Please wait");
    return ScopeGuard([dialogue] {
        // On quitting the dialogue is left as it is, because the world that holds the page manager
        // may be gone by then.
        if (!MainApp::Quitting()) PageManager::Instance().ClosePage(dialogue);
    });
}

// Adds up the upgrade costs of the pets, and for a dead pet the first entry of its revive cost. A
// dead pet with upgrades of 100 and 200 and a revival of 50 adds 350; alive, it would add 300. The
// sum has 64 bits because the costs of a whole album may not fit an int.
int64_t GoldToMax(const std::vector<Ref<InstancePet>>& pets) {
    int64_t gold = 0;
    for (const auto& pet : pets) {
        for (const int cost : pet->GetAllUpgradableCosts()) gold += cost;
        if (pet->IsAlive()) continue;
        if (const ResourceList cost = pet->ReviveCost(); !cost.empty()) gold += cost.front()->Quantity();
    }
    return gold;
}

Task<> MaxPetAsync(int petId) {
    constexpr const char* kCaller = "MaxCurrentMachinePetAsync";
    // Looks the pet up again at each use, so that the checks see the inventory as the last call
    // left it.
    const auto held = [petId] { return PetInventory::Instance().GetPet(petId); };
    if (!held()->IsAlive()) {
        co_await APIManager::Instance().DoServerCall([petId](APIManager& api) { return api.RevivePetAsync(petId); },
                                                     kCaller);
    }
    while (!held()->IsMaxLevel()) {
        const int level = held()->CurrentLevel();
        co_await APIManager::Instance().DoServerCall([petId](APIManager& api) { return api.LevelPetAsync(petId); },
                                                     kCaller);
        // An unchanged level means that the call had no effect, and without this exit the loop
        // would ask forever. A pet still at 3 after the call is given up; one that went from 3 to
        // 4 goes round again.
        if (held()->CurrentLevel() == level) break;
    }
}

Task<> MaxCurrentMachinePetAsync() {
    const ScopeGuard progress = ShowProgress("Upgrading Pets");
    const auto pets = AlbumPets();
    const int64_t gold = GoldToMax(pets);
    // Grants the whole need, not the difference: with 4,999 in hand and 5,000 needed, 5,000 more
    // are added.
    if (ZorvalaResourceManager::Instance().GetItemQuantity(ItemType::Gold) < gold) {
        // The grant is an int, so a need of 3,000,000,000 is cut to 2,147,483,647 instead of
        // wrapping to a negative amount.
        const auto grant = static_cast<int>(std::min<int64_t>(gold, std::numeric_limits<int>::max()));
        co_await APIManager::Instance().AddResourcesAsync(ItemType::Gold, grant);
    }
    for (const auto& pet : pets) co_await MaxPetAsync(pet->PetId());
}

Task<> MaxCurrentMachineAsync() {
    const ScopeGuard progress = ShowProgress("Upgrading machine");
    const Ref<InstanceGachapon> machine = HighestMachine();
    // One machine object is kept over all the calls, so the loop sees a new level only when the
    // call updates that same object.
    while (!machine->IsMaxLevel() && machine->CanLevelUp() == CanLevelUpResult::CanLevel) {
        const int level = machine->CurrentLevel();
        co_await APIManager::Instance().DoServerCall(
            [id = machine->GachaponId()](APIManager& api) { return api.UpgradeGachaAsync(id); });
        if (machine->CurrentLevel() == level) break;
    }
}

Task<> DefeatCurrentMachineBossAsync() {
    const ScopeGuard progress = ShowProgress("Defeating Boss");
    // Without an upcoming boss there is nothing to catch, and only the activation below is done.
    if (const Ref<InstancePet> boss = GachaponInventory::Instance().GetUpcomingBoss()) {
        const SCatchRequest request{.UsedPetId = CatchingPetId(), .PetId = boss->PetId()};
        co_await APIManager::Instance().DoServerCall([request](APIManager& api) { return api.CatchPet(request); });
    }
    // The highest machine is looked up again here, so one that the catch has unlocked becomes the
    // active one.
    GachaponInventory::Instance().SetActive(HighestMachine());
}

}  // namespace

void KillRandomPet() {
    auto pets = AlbumPets();
    std::erase_if(pets, [](const Ref<InstancePet>& pet) { return !pet->IsAlive() || pet->IsMaxLevel(); });
    // The call is not awaited, so the pet may still be alive when this returns.
    if (const auto pet = ListExtensions::RandomElement(pets)) PetInventory::Instance().ApiKillPet(pet).Forget();
}

Task<> GiveCurrentMachinePetsAsync() {
    const ScopeGuard progress = ShowProgress("Retriving Pets");
    // Asks for one of each pet in the album, those that the player already holds included.
    for (const auto& pet : AlbumPets()) {
        co_await APIManager::Instance().AddResourcesAsync(ResourceType::Pet, pet->PetId(), 1);
    }
}

Task<> CompleteCurrentMachineAsync() {
    {
        // Input is blocked only to the end of this inner block, so the player can act again by the
        // time the tutorial is triggered.
        const ScopeGuard blocker = BlockInput();
        GachaponInventory::Instance().SetActive(HighestMachine());
        co_await Delay(kMachineChangeMs);
        co_await GiveCurrentMachinePetsAsync();
        co_await MaxCurrentMachinePetAsync();
        co_await MaxCurrentMachineAsync();
        co_await DefeatCurrentMachineBossAsync();
    }
    TutorialManager::Instance().TriggerTutorialViaGachaponLevelUp(nullptr);
}

}  // namespace Zorvala::MachineCheats
