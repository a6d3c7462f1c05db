#pragma once

#include "Base/OrderedMap.h"
#include "Schema/Enums.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {

class DPetFusionStar;

/// One part of a fused pet. `TypeId` is an element for the texture, otherwise the body that the part comes from.
struct PetFusionProp {
    int SlotId = 0;
    int TypeId = 0;
    int Tier = 0;
    ZORVALA_JSON(SlotId, TypeId, Tier);

    PetFusionSlotType Slot() const { return static_cast<PetFusionSlotType>(SlotId); }
};

/// The parts of one fused pet, by slot number, in the order in which they arrived.
struct PetFusionData {
    OrderedMap<std::string, PetFusionProp> Props;
    ZORVALA_JSON(Props);

    /// The identity under which the pet is held, as in "6:12:1|5:3:1".
    std::string Uid() const;
    std::string Name() const;
    /// The body and the texture, which every complete set has. Both throw when the part is missing.
    const PetFusionProp& GetBase() const;
    const PetFusionProp& GetTexture() const;

    /// What the parts taken from other bodies are worth together.
    int TierPoints() const;
    /// The type id whose parts are worth most; of equals, the one that appears later.
    int HighestPointsTypeId() const;
    /// The star band that the tier points fall into.
    const Zorvala::DPetFusionStar* DPetFusionStar() const;
    int BaseStar() const;
    Zorvala::Rarity Rarity() const;

    /// The picture of the body or of one of the four parts; empty for other slots and for an incomplete set.
    std::string GetSpriteAddress(PetFusionSlotType slotType) const;
    /// The part in a slot, or null.
    const PetFusionProp* FindPart(PetFusionSlotType slotType) const;
};

}  // namespace Zorvala
