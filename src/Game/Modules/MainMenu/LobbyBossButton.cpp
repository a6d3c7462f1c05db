/*
 * Registers the button as a component; its behaviour comes from ZorvalaButton.
 */
#include "Game/Modules/MainMenu/LobbyBossButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(LobbyBossButton);

}  // namespace Zorvala
