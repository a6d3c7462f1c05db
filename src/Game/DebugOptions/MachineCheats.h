#pragma once

#include "Engine/Core/Task.h"

/// The debug actions on the player's highest machine. They need a back end that allows grants.
namespace Zorvala::MachineCheats {

/// Of the album's pets that are alive and below their top level.
void KillRandomPet();
Task<> GiveCurrentMachinePetsAsync();
/// Gives and raises the pets, raises the machine and beats its boss. A step that the server refuses is given up.
Task<> CompleteCurrentMachineAsync();

}  // namespace Zorvala::MachineCheats
