#pragma once

#include <span>

namespace Zorvala {

class DPetGrowth;

/// What follows from the pet tables alone, for client and back end alike.
class PetRules {
public:
    /// The highest level of a growth curve; 1 when it has no rows.
    static int MaxLevel(int growthId);
    /// The level row of a species; null when the species or the level is unknown. It carries the price of reaching
    /// that level.
    static const DPetGrowth* LevelRow(int petId, int level);
    static int CombatPower(int health, int attack, int defense, int speed);
    /// Whether a skill column holds a skill: [skill id, activation rate], with an id other than 0.
    static bool HoldsSkill(std::span<const int> slot) { return slot.size() == 2 && slot[0] != 0; }
};

}  // namespace Zorvala
