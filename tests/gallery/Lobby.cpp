/*
 * Shows the lobby after a second's rest, and the auto-roll blocker once auto-roll is switched on.
 */
#include "Dev/Scripts.h"
#include "Game/Modules/Gachapon/GachaponController.h"

namespace Zorvala {

ZORVALA_GALLERY(PageLobby) {
    game.Seconds(1);
}

ZORVALA_GALLERY(PageAutoRollBlocker) {
    GachaponController::Instance()->SetAutoRoll(true, false);
    game.Await(GachaponController::Instance()->ShowAutoRollBlocker());
}

}  // namespace Zorvala
