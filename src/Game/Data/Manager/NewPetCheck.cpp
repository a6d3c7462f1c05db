/*
 * Records the species of all pets held at the moment of the call.
 */
#include "Game/Data/Manager/NewPetCheck.h"

#include "Game/Data/Manager/PetInventory.h"

namespace Zorvala {

NewPetCheck NewPetCheck::Take() {
    NewPetCheck check;
    for (const auto& pet : PetInventory::Instance().GetAll()) check._held.insert(pet->PetId());
    return check;
}

}  // namespace Zorvala
