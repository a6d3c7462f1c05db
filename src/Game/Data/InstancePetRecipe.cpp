/*
 * Wraps recipe rows, found by recipe, by species or all at once, and turns their price into
 * resources. A record made from an unknown recipe id keeps a null row and then answers with 0,
 * null or an empty list.
 */
#include "Game/Data/InstancePetRecipe.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/Tables/DPetRecipe.h"

namespace Zorvala {

Ref<InstancePetRecipe> InstancePetRecipe::PetRecipeByPetId(int petId) {
    const auto* row = DPetRecipe::GetEntityByKeyPetId(petId);
    return row ? MakeRef<InstancePetRecipe>(row) : nullptr;
}

std::vector<Ref<InstancePetRecipe>> InstancePetRecipe::GetAll() {
    std::vector<Ref<InstancePetRecipe>> recipes;
    for (const auto* row : DPetRecipe::All()) recipes.push_back(MakeRef<InstancePetRecipe>(row));
    return recipes;
}

InstancePetRecipe::InstancePetRecipe(int recipeId) : _row(DPetRecipe::GetEntityByKeyRecipeId(recipeId)) {}

int InstancePetRecipe::RecipeId() const {
    return _row ? _row->IRecipeId() : 0;
}

int InstancePetRecipe::PetId() const {
    return _row ? _row->IPetId() : 0;
}

// Created on the first call and kept, so callers share one object and a change made through one
// shows to the others.
Ref<InstancePet> InstancePetRecipe::Pet() const {
    if (!_pet && _row) _pet = InstanceResourceFactory::CreatePet(PetId());
    return _pet;
}

ResourceList InstancePetRecipe::RecipeCost() const {
    return _row ? InstanceResourceFactory::ParseResources(_row->RCost()) : ResourceList();
}

}  // namespace Zorvala
