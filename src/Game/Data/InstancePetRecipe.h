#pragma once

#include "Game/Data/InstancePet.h"

namespace Zorvala {

class DPetRecipe;

/// The recipe of one species, and its price.
class InstancePetRecipe : public Object {
public:
    /// None when no recipe makes that species.
    static Ref<InstancePetRecipe> PetRecipeByPetId(int petId);
    static std::vector<Ref<InstancePetRecipe>> GetAll();

    explicit InstancePetRecipe(int recipeId);
    explicit InstancePetRecipe(const Zorvala::DPetRecipe* row) : _row(row) {}

    const Zorvala::DPetRecipe* DPetRecipe() const { return _row; }
    int RecipeId() const;
    int PetId() const;
    /// A level-1 placeholder, even when the player holds the species; the same one every time.
    Ref<InstancePet> Pet() const;
    ResourceList RecipeCost() const;

private:
    const Zorvala::DPetRecipe* _row;
    mutable Ref<InstancePet> _pet;
};

}  // namespace Zorvala
