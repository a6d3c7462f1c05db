#pragma once

#include <functional>

#include "Dev/Driver.h"
#include "Schema/Enums.h"

namespace Zorvala {

namespace Backend {
struct Play;
}

/// How much of the item the back end has for the signed-in player.
int64_t ServerCount(Driver& game, ItemType item);

/// Changes the signed-in player on the back end, then has the game fetch the player again.
void Stage(Driver& game, const std::function<void(Backend::Play&)>& edit);

/// Expects the gold that the HUD and the reward layer's copy of it read now to lie between what the back end held
/// before the rewards on screen and what it holds now: a count that runs ahead of both has counted a reward twice.
void ExpectShownGoldWithin(Driver& game, int64_t before, Driver::Place place = Driver::Place::current());

/// Waits until the HUD runs again and shows the gold, gems and shields that the back end has.
void ExpectHudInStep(Driver& game, Driver::Place place = Driver::Place::current());

}  // namespace Zorvala
