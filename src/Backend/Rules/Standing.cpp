/*
 * Derives a player's level, stars and unlocked features from what they hold, computing them anew
 * on each call, so no stored copy can go stale.
 */
#include "Backend/Rules/Standing.h"

#include "Backend/Rules/Holdings.h"
#include "Schema/GlobalConfig.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala::Backend::Standing {
namespace {

/// Level L takes this times L (L - 1) experience in all.
constexpr int64_t kExperienceStep = 50;

}  // namespace

int Level(const Player& player) {
    const int64_t experience = Holdings::Count(player, ItemType::AccountXp);
    // Level 2 takes 100 experience and level 3 takes 300, so 299 is still level 2.
    int level = 1;
    while (kExperienceStep * (level + 1) * level <= experience) ++level;
    return level;
}

int Stars(const Player& player) {
    // Retired stars are kept as a separate sum, added to those of the pets still held.
    int stars = player.RetiredStars;
    for (const auto& [id, pet] : player.Pets) stars += pet.Stars;
    for (const auto& [uid, pet] : player.FusionPets) stars += pet.Stars;
    return stars;
}

int StarBonus(const Player& player, StarMilestoneType type) {
    const int stars = Stars(player);
    int bonus = 0;
    for (const DStarMilestone* row : DStarMilestone::GetEntitiesByKeyStarMilestoneType(type)) {
        // Reached milestones add up: rows of 5 at 10 and 20 stars give 10 to a player with 25.
        if (row->IStarCount() <= stars) bonus += row->IStarMilestoneValue();
    }
    return bonus;
}

bool HasUnlocked(const Player& player, StarMilestoneType feature) {
    const DStarMilestone* row = DStarMilestone::GetEntityByKeyStarMilestoneType(feature);
    return row && row->IStarCount() <= Stars(player);
}

bool HasUnlocked(const Player& player, FeatureUnlockType feature) {
    const DGachaponGrowth* row = DGachaponGrowth::GetEntityByKeyUnlockFeatureType(feature);
    if (!row) return false;
    // The row leads through its growth id to the machine whose level decides.
    const int machineId = DGachapon::GetEntityByKeyGrowthId(row->IGrowthId())->IGachaponId();
    return ValueAt(player.Machines, machineId).Level >= row->ILevel();
}

int64_t PlusPercent(int64_t amount, int percent) {
    // Multiplies before dividing, and the fraction is dropped: 15 plus 10 percent is 16.
    return amount * (100 + percent) / 100;
}

int Config(GlobalConfigType type) {
    return GlobalConfig::GetConfig<int>(type);
}

}  // namespace Zorvala::Backend::Standing
