/*
 * Arranges the player's fusion pets for display or lookup, either grouped by base pet or listed by
 * type id. Both maps are built anew on each call and do not follow later changes.
 */
#include "Game/Data/Manager/PetFusionInventory.h"

#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Schema/Tables/DPetFusionBase.h"

namespace Zorvala {

PetFusionInventory& PetFusionInventory::Instance() {
    return ZorvalaResourceManager::Instance().PetFusionInventory();
}

OrderedMap<int, Ref<PetFusionGroup>> PetFusionInventory::GetAllPetGroups() const {
    OrderedMap<int, Ref<PetFusionGroup>> groups;
    for (const auto* body : DPetFusionBase::All()) {
        // Each table row gets a group, even when the player has no pet for it.
        const auto group = MakeRef<PetFusionGroup>(body->IPetFusionBaseId());
        for (const auto& pet : GetPetsByBasePetId(group->BasePetId())) group->AddPet(pet);
        groups[group->BasePetId()] = group;
    }
    return groups;
}

OrderedMap<int, PetFusionInventory::List> PetFusionInventory::GetAllPetsDictionary() const {
    OrderedMap<int, List> pets;
    for (const auto& pet : GetAll()) pets[pet->TypeId()].push_back(pet);
    return pets;
}

}  // namespace Zorvala
