/*
 * Sets the countdown bar at once or runs it evenly to a target, first killing any running tween so
 * that an older run cannot overwrite the newer value.
 */
#include "Game/Modules/MiniGame/Attack/MiniGameAttackTimer.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(MiniGameAttackTimer);

void MiniGameAttackTimer::DeclareFields(Fields& fields) {
    fields.Required("timerFill", _timerFill);
}

void MiniGameAttackTimer::SetTimer(float progress) {
    Tween::KillAll(_timerFill);
    _timerFill->SetFillAmount(progress);
}

void MiniGameAttackTimer::RunTo(float progress, float seconds) {
    Tween::KillAll(_timerFill);
    // A target of 1.2 runs to 1.
    Tween::Fill(_timerFill, Clamp01(progress), seconds, Ease::Linear);
}

}  // namespace Zorvala
