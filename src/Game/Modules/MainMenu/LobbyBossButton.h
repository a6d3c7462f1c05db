#pragma once

#include "Game/Common/Ui/ZorvalaButton.h"

namespace Zorvala {

/// The boss's button in the lobby's left menu. It behaves as any game button; a layout makes a button one of these
/// with <With.LobbyBossButton/>.
class LobbyBossButton : public ZorvalaButton {};

}  // namespace Zorvala
