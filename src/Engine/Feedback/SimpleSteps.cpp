/*
 * Small steps that act at once and return an empty task, apart from the pause, so `wait` on them
 * holds later steps for no longer than their `delay`.
 */
#include "Engine/Feedback/SimpleSteps.h"

#include "Engine/Particles/ParticleEmitter.h"

namespace Zorvala {

ZORVALA_COMPONENT(PauseStep);
ZORVALA_COMPONENT(TrackStopStep);
ZORVALA_COMPONENT(ActivateStep);
ZORVALA_COMPONENT(ParticleStep);

// Leaves out the base fields: `delay` is not read, and `wait` stays true as the constructor set
// it.
void PauseStep::DeclareFields(Fields& fields) {
    fields.Required("duration", _duration);
}

void TrackStopStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Optional("channel", _channel);
}

Task<> TrackStopStep::PerformAsync(CancelToken token) {
    World::Get<Audio>().Stop(_channel);
    return {};
}

void ActivateStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Required("target", _target);
    fields.Optional("to", _active);
}

Task<> ActivateStep::PerformAsync(CancelToken token) {
    if (_target) _target->SetActive(_active);
    return {};
}

void ParticleStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Required("target", _target);
}

Task<> ParticleStep::PerformAsync(CancelToken token) {
    if (_target) _target->Play();
    return {};
}

// The step's task is over as soon as the emitter plays, so cancelling the token cannot end the
// particles.
void ParticleStep::Stop() {
    if (_target) _target->Stop();
}

}  // namespace Zorvala
