#include "Game/Data/InstanceMiniGame.h"
#include "Game/Modules/Gachapon/GachaponController.h"

// The way from the machine's mini-game ball to the game's page.
namespace Zorvala {

Task<> GachaponController::OnOpenMiniGamePageAsync(Ref<InstanceMiniGame> instanceMiniGame, Ref<GachaponBall> pickedBall,
                                                   int topMenuUpdatePauseId) {
    CloseAutoRollBlocker(true);
    // TODO(PageMiniGameIntro): the intro (ReturnBall once it covers), then the game's page; FreeRoll:
    // _freeRollHold.Release()
    co_return;
}

}  // namespace Zorvala
