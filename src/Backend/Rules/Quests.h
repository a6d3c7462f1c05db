#pragma once

#include "Backend/Call.h"

/// Daily tasks, all-time achievements and star quests.
namespace Zorvala::Backend::Quests {

/// Counts a deed for the day and for all time. `kind` narrows it, as a quest's `IValue` does.
void Count(Player& player, AchievementCategory category, int kind = 0, int times = 1);
template <NamedEnum Kind>
void Count(Player& player, AchievementCategory category, Kind kind, int times = 1) {
    Count(player, category, static_cast<int>(kind), times);
}
int AllTimeCount(const Player& player, AchievementCategory category);
/// Every quest that the player has reached, by id.
OrderedMap<std::string, SUserQuest> Progress(const Player& player);

SUserQuestResult Overview(Play& play);
std::vector<SRewardDisplay> Claim(Play& play, int questId);
std::vector<SRewardDisplay> ClaimMany(Play& play, const std::vector<int>& questIds);
void CountAd(Play& play);

}  // namespace Zorvala::Backend::Quests
