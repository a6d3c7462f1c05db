#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/Manager/UniqueInstanceResourceInventory.h"
#include "Game/Server/ApiResponse.h"

namespace Zorvala {

/// The player's pets, one a species, and the actions on a pet that the server must grant.
/// An action that fails its local check sends nothing. Each event is raised after the answer's snapshot was applied.
class PetInventory : public UniqueInstanceResourceInventory<InstancePet> {
public:
    using PetResponse = ApiResponse<Ref<InstancePet>>;
    /// The pet that evolved, and the pet that it became.
    using EvolveResponse = ApiResponse<std::pair<Ref<InstancePet>, Ref<InstancePet>>>;

    /// Comes after the machine upgrades that the level-up led to.
    Event<Ref<InstancePet>> PetUpgradedEvt;
    Event<Ref<InstancePet>> PetRevivedEvt;
    Event<Ref<InstancePet>> PetDeadEvt;
    /// The second pet is none when the answer did not bring it.
    Event<Ref<InstancePet>, Ref<InstancePet>> PetEvolvedEvt;
    Event<Ref<InstancePet>> PetTransmutedEvt;

    static PetInventory& Instance();

    /// The held pet, or a new level-1 placeholder.
    Ref<InstancePet> GetPet(int petId) const;
    /// A placeholder for every species that is not held.
    List GetNoOwned(bool setMaxLevel) const;
    /// Every species, held or as a placeholder.
    List GetAllFromDb() const;

    Task<PetResponse> ApiUpgradePet(Ref<InstancePet> pet);
    Task<PetResponse> ApiRevivePet(Ref<InstancePet> pet);
    Task<PetResponse> ApiKillPet(Ref<InstancePet> pet);
    Task<PetResponse> ApiTransmutePet(Ref<InstancePet> pet);
    Task<EvolveResponse> ApiEvolvePet(Ref<InstancePet> pet);

private:
    /// Raises the machine of the pet's album to one level above the number of its pets that are at their top level.
    Task<> UpgradeGachapon(Ref<InstancePet> pet);
    void Consume(const Ref<InstancePet>& pet);
};

}  // namespace Zorvala
