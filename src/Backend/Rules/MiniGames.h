#pragma once

#include "Backend/Call.h"
#include "Schema/Tables/DMiniGame.h"

/// The seven games that a capsule can hold. All are decided with the roll; attack, frenzy and discovery pay later.
namespace Zorvala::Backend::MiniGames {

/// Free rolls never bring more free rolls.
const DMiniGame& Pick(Play& play, int poolId, bool isFreeRoll);
/// The game of that type on the player's highest machine, or else the first one in the table.
const DMiniGame& OfType(const Player& player, MiniGameType type);
SMiniGame Start(Play& play, const DMiniGame& row, int multiplier);
/// Refuses the request unless it names one of the player's latest games, of that type.
OpenMiniGame& Find(Player& player, const std::string& uid, MiniGameType type);

SAttackResponse CompleteAttack(Play& play, const SAttackResult& result);
std::vector<SRewardDisplay> CompleteFrenzy(Play& play, const SPetFrenzyResult& result);
/// Doubles the gold of an attack or a steal, or earns a discovery another throw.
std::vector<SRewardDisplay> WatchAd(Play& play, const std::string& uid);
/// Uses up one of the day's ads for that type of game.
void SpendAd(Play& play, MiniGameType type);

}  // namespace Zorvala::Backend::MiniGames
