#pragma once

#include "Game/AppConfig/AppConfig.h"

namespace Zorvala {

/// Starts the game in the current world, whose host has provided the display, the system and the HTTP client.
/// Without `downloadContent` every asset group is read from the folder that ships with the client.
void BootGame(const AppConfig& config, bool downloadContent = true);

}  // namespace Zorvala
