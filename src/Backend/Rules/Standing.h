#pragma once

#include "Backend/Call.h"

/// How far a player has come, and the features and bonuses that follow from it.
namespace Zorvala::Backend::Standing {

int Level(const Player& player);
int Stars(const Player& player);
/// The sum of the reached star milestones of that type.
int StarBonus(const Player& player, StarMilestoneType type);
bool HasUnlocked(const Player& player, StarMilestoneType feature);
bool HasUnlocked(const Player& player, FeatureUnlockType feature);
/// `amount`, raised by so many percent.
int64_t PlusPercent(int64_t amount, int percent);
/// A whole number of the global configuration.
int Config(GlobalConfigType type);

}  // namespace Zorvala::Backend::Standing
