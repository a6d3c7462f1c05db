#pragma once

#include "Game/Modules/MiniGame/PageMiniGame.h"

namespace Zorvala {

/// The splash that announces free rolls. The machine closes it.
class PageMiniGameFreeRoll : public PageMiniGame {};

}  // namespace Zorvala
