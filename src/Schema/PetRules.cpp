/*
 * Derives level limits, level rows and combat power from a pet's growth rows and stats.
 */
#include "Schema/PetRules.h"

#include "Base/Math.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetGrowth.h"

namespace Zorvala {

namespace {

constexpr float kAttackWeight = 1.5f;
constexpr float kSpeedWeight = 3;

int64_t PowerTerm(int stat, float weight) {
    return RoundToInt(static_cast<float>(stat) * weight);
}

}  // namespace

int PetRules::MaxLevel(int growthId) {
    // Starting at 1 gives a curve without rows its answer.
    int maxLevel = 1;
    for (const auto* row : DPetGrowth::GetEntitiesByKeyGrowthId(growthId)) maxLevel = std::max(maxLevel, row->ILevel());
    return maxLevel;
}

// Goes from the pet to its growth id and then to the row for that level, so species that share a
// growth id share their rows.
const DPetGrowth* PetRules::LevelRow(int petId, int level) {
    const auto* species = DPet::GetEntityByKeyPetId(petId);
    return species ? DPetGrowth::GetEntityByKeyGrowth(species->IGrowthId(), level) : nullptr;
}

// Each term is rounded before the 64-bit sum. Health 100, attack 20, defense 20 and speed 10 give
// 30 + 20 + 30 + 100 = 180.
int PetRules::CombatPower(int health, int attack, int defense, int speed) {
    return static_cast<int>(PowerTerm(attack, kAttackWeight) + PowerTerm(defense, 1) + PowerTerm(speed, kSpeedWeight) +
                            PowerTerm(health, 1));
}

}  // namespace Zorvala
