/*
 * Plays the hit sound on the body's collisions, at most once in each interval of real time.
 */
#include "Game/Modules/MiniGame/SpinWheel/PinPhysic.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Physics/RigidBody.h"

namespace Zorvala {

ZORVALA_COMPONENT(PinPhysic);

void PinPhysic::DeclareFields(Fields& fields) {
    fields.Required("sfxHit", SfxHit);
    fields.Required("minInterval", _minInterval);
}

void PinPhysic::OnCreate() {
    _lastColTime = Time::Real();
    GetComponent<RigidBody>()->Collided.Add(this, &PinPhysic::OnCollided);
}

void PinPhysic::OnCollided() {
    // A hit that is skipped leaves the stored time alone, so steady knocking still ticks.
    if (Time::Real() - _lastColTime < _minInterval) return;
    _lastColTime = Time::Real();
    SfxHit->Play();
}

}  // namespace Zorvala
