/*
 * Takes a recipe's cost list and overwrites each entry's quantity with the amount the resource
 * manager reports as held, so that pages can draw stock.
 */
#include "Game/Modules/PetGrowth/HeldMaterials.h"

#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/InstanceResource.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"

namespace Zorvala {

ResourceList HeldMaterials(const Ref<InstancePetRecipe>& recipe) {
    ResourceList materials = recipe->RecipeCost();
    for (const Ref<InstanceResource>& material : materials)
        material->UpdateQuantity(ZorvalaResourceManager::Instance().GetResourceQuantity(material));
    return materials;
}

}  // namespace Zorvala
