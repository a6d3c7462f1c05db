/*
 * Collects fused pets under one body id and offers their counts along with the body's name and
 * icon.
 */
#pragma once

#include "Base/OrderedSet.h"
#include "Game/Data/InstancePetFusion.h"

namespace Zorvala {

/// The fused pets that the player holds of one body.
class PetFusionGroup : public Object {
public:
    explicit PetFusionGroup(int basePetId) : _basePetId(basePetId) {}

    // Adding the same reference twice keeps one entry; the body of the pet is not compared with
    // that of the group.
    void AddPet(const Ref<InstancePetFusion>& fusionPet) { _petFusions.insert(fusionPet); }

    int BasePetId() const { return _basePetId; }
    const Zorvala::DPetFusionBase* DPetFusionBase() const;
    std::string IconAddress() const;
    std::string Name() const;
    bool HasPet() const { return !_petFusions.empty(); }
    int TotalPetCount() const { return static_cast<int>(_petFusions.size()); }
    int TotalStarCount() const;

private:
    int _basePetId;
    OrderedSet<Ref<InstancePetFusion>> _petFusions;
};

}  // namespace Zorvala
