#pragma once

#include "Backend/Call.h"
#include "Schema/EventSeason.h"
#include "Schema/Tables/DEvent.h"

/// The rankings by event points and by stars.
namespace Zorvala::Backend::Leaderboards {

/// The first page also carries the player's own row, wherever it ranks.
std::vector<SEventRankingUser> EventPage(Play& play, int leaderboardId, int page, int pageSize);
/// Mails the prizes of a leaderboard's season that has ended, by the places at its end.
void Settle(Call& call, const DEvent& event, const EventSeason& season);

std::vector<SStarRankingUser> GlobalStars(Play& play);
/// The player among friends; empty without any.
std::vector<SStarRankingUser> FriendStars(Play& play);

}  // namespace Zorvala::Backend::Leaderboards
