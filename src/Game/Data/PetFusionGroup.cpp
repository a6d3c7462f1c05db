/*
 * Reads the name and icon of a body from its table row, giving empty strings when there is no row,
 * and sums the stars of the added pets, 0 for an empty group.
 */
#include "Game/Data/PetFusionGroup.h"

#include "Schema/Tables/DPetFusionBase.h"

namespace Zorvala {

const DPetFusionBase* PetFusionGroup::DPetFusionBase() const {
    return DPetFusionBase::GetEntityByKeyIBaseId(_basePetId);
}

std::string PetFusionGroup::IconAddress() const {
    return DPetFusionBase() ? DPetFusionBase()->GetSIconAssetAddress() : "";
}

std::string PetFusionGroup::Name() const {
    return DPetFusionBase() ? DPetFusionBase()->name() : "";
}

int PetFusionGroup::TotalStarCount() const {
    int stars = 0;
    for (const auto& pet : _petFusions) stars += pet->CurrentStarCount();
    return stars;
}

}  // namespace Zorvala
