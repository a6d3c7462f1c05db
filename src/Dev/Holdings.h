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

/// Waits until the HUD runs again and shows the gold, gems and shields that the back end has.
void ExpectHudInStep(Driver& game, Driver::Place place = Driver::Place::current());

}  // namespace Zorvala
