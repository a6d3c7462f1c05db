#pragma once

#include "Base/OrderedMap.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {

/// One part of a fused pet. `TypeId` is an element for the texture, otherwise the body that the part comes from.
struct PetFusionProp {
    int SlotId = 0;
    int TypeId = 0;
    int Tier = 0;
    ZORVALA_JSON(SlotId, TypeId, Tier);
};

/// The parts of one fused pet, by slot number, in the order in which they arrived.
struct PetFusionData {
    OrderedMap<std::string, PetFusionProp> Props;
    ZORVALA_JSON(Props);
};

}  // namespace Zorvala
