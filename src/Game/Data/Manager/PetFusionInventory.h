#pragma once

#include "Game/Data/Manager/UniqueInstanceResourceInventory.h"
#include "Game/Data/PetFusionGroup.h"

namespace Zorvala {

/// The player's fused pets, by the uid of their part set. Their type id is their body.
class PetFusionInventory : public UniqueInstanceResourceInventory<InstancePetFusion> {
public:
    static PetFusionInventory& Instance();

    List GetPetsByBasePetId(int basePetId) const { return GetResourcesByTypeId(basePetId); }
    /// One group for every body of the tables, with or without pets.
    OrderedMap<int, Ref<PetFusionGroup>> GetAllPetGroups() const;
    /// The held pets by body.
    OrderedMap<int, List> GetAllPetsDictionary() const;
};

}  // namespace Zorvala
