#pragma once

#include "Backend/Call.h"

/// The rankings by event points and by stars.
namespace Zorvala::Backend::Leaderboards {

/// The first page also carries the player's own row, wherever it ranks.
std::vector<SEventRankingUser> EventPage(Play& play, int leaderboardId, int page, int pageSize);
/// Mails the prizes of the week that has ended and clears the points.
void SettleWeek(Call& call);

std::vector<SStarRankingUser> GlobalStars(Play& play);
/// The player among friends; empty without any.
std::vector<SStarRankingUser> FriendStars(Play& play);

}  // namespace Zorvala::Backend::Leaderboards
