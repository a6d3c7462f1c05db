/*
 * Builds icon addresses by putting the type id into a pattern, so id 7 gives icon_pet_evolve_7_96.
 */
#include "Game/Data/PlainResources.h"

#include "Base/Format.h"

namespace Zorvala {

std::string PlainResource::IconAddress340() const {
    return Format(_iconPattern, TypeId());
}

std::string InstancePetEvolveMaterial::IconAddress96() const {
    return Format("icon_pet_evolve_{0}_96", TypeId());
}

}  // namespace Zorvala
