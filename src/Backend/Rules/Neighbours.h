#pragma once

#include "Backend/Call.h"

/// The simulated players. They fill the rankings, are attacked and robbed, and now and then return the favour.
namespace Zorvala::Backend::Neighbours {

void MoveIn(Call& call);
std::vector<const Player*> All(const Call& call);
const Player& Any(const Call& call);
/// A real player's last request; for a neighbour, some time in the last hours.
DateTime LastSeen(const Player& player, DateTime now);

/// Plays the attacks and steals that have fallen due. They begin once the player can see the timeline.
void Advance(Play& play);
SMiniGame Visit(Play& play, MiniGameType type, DateTime at);

std::vector<SMiniGame> Timeline(Play& play);
/// A debug aid: one attack and one steal, now.
std::vector<SMiniGame> VisitOnRequest(Play& play);

}  // namespace Zorvala::Backend::Neighbours
