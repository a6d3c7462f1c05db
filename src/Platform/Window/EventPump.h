#pragma once

#include "Engine/Core/Event.h"

namespace Zorvala {

class Window;

/// Passes on all that happened to the window since the last call: input to `Input` and a close to the world.
void PumpEvents(const Window& window, const Event<bool>& focusChanged);

}  // namespace Zorvala
