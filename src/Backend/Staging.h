#pragma once

#include "Backend/Server.h"

/// Prepares players for tests and tools, through `Server::Edit`. No route leads here.
namespace Zorvala::Backend::Staging {

/// Grants resource texts joined by '|', as in "1:1:5000|2:104:1".
void Give(Play& play, std::string_view resources);
void SetItem(Play& play, ItemType item, int64_t quantity);
/// Gives the pet too, if the player lacks it.
void SetPetLevel(Play& play, int petId, int level);
/// Levels the starter pet once, as the first tutorial does.
void SkipTutorial(Play& play);
/// Finishes every earlier machine, boss included, and brings this one to `level` by raising that many pets less one.
/// At its top level its boss is waiting. It becomes the active machine.
void ReachMachine(Play& play, int machineId, int level = 1);
/// Raises the star total to at least `stars`.
void ReachStars(Play& play, int stars);
/// Claims every star quest that is finished.
void ClaimStarQuests(Play& play);

/// Each of these two queues the outcome of one coming roll.
void ForceMiniGame(Play& play, MiniGameType type);
void ForceDrop(Play& play, std::string resources);
/// Decides the next throw.
void ForceCatch(Play& play, bool success);

}  // namespace Zorvala::Backend::Staging

namespace Zorvala::Backend {

/// A guest well into the game, with every kind of feature open and something in every list: machine 8 at level 3, pets
/// that can be raised, evolved and transmuted, fused pets, mail, friends and requests, finished tasks, event points,
/// lucky balls.
UserLoginResponse CreateSeasonedPlayer(Server& server);

}  // namespace Zorvala::Backend
