#pragma once

#include "Backend/Call.h"
#include "Schema/EventSeason.h"
#include "Schema/Tables/DEvent.h"

/// Event points and their milestones, which pay by themselves. An event runs in seasons (`EventSeason`), and each
/// season is a fresh start.
namespace Zorvala::Backend::Events {

std::vector<const DEvent*> Running(DateTime now);
/// Ends the seasons that were under way when the closing week began and are over now: a leaderboard pays its places,
/// and every player starts the next season at the foot of the ladder.
void EndSeasons(Call& call);
int64_t Points(const Player& player, const DEvent& event);
/// Returns the points earned, to be shown.
std::vector<SRewardDisplay> ScoreRoll(Play& play, GachaPullType pull, MiniGameType game, int multiplier);
/// Pays the milestones that the player's points have reached.
void PayMilestones(Play& play);
/// Takes the player back to the foot of the event's ladder.
void Restart(Player& player, const DEvent& event);
std::vector<SEvent> State(const Play& play);

}  // namespace Zorvala::Backend::Events
