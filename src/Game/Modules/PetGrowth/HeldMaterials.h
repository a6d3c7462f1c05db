#pragma once

#include "Game/Data/ResourceList.h"

namespace Zorvala {

class InstancePetRecipe;

/// The materials of a recipe, each with the quantity that the player holds in place of its price.
ResourceList HeldMaterials(const Ref<InstancePetRecipe>& recipe);

}  // namespace Zorvala
