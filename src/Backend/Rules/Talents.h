#pragma once

#include "Backend/Call.h"

/// The trainer's talents, each a ladder of paid levels.
namespace Zorvala::Backend::Talents {

/// What the player's levels of that type add together.
int Bonus(const Player& player, TalentType type);

OrderedMap<std::string, int> Levels(Play& play);
/// Buys a talent's first level.
void Unlock(Play& play, int categoryId);
/// Buys the next level of the least advanced talent.
void LevelUp(Play& play);

}  // namespace Zorvala::Backend::Talents
