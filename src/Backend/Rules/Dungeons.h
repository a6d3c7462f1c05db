#pragma once

#include "Backend/Call.h"

/// The daily dungeons.
namespace Zorvala::Backend::Dungeons {

/// Tops the keys up for a new day.
void RefillKeys(Player& player);

std::vector<SDailyDungeon> All(Play& play);
DailyDungeonResult Complete(Play& play, int dungeonId, int level, DailyDungeonUsageType usage, int petId);
DailyDungeonResult Sweep(Play& play, int dungeonId, int level, DailyDungeonUsageType usage);
SDailyDungeon SetLastAttempt(Play& play, int dungeonId, int level);

}  // namespace Zorvala::Backend::Dungeons
