#pragma once

#include "Backend/Call.h"

/// What a player starts with.
namespace Zorvala::Backend::NewPlayer {

Player& Create(Call& call, const std::string& displayName);

}  // namespace Zorvala::Backend::NewPlayer
