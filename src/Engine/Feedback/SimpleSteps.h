#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Feedback/FeedbackStep.h"

namespace Zorvala {

class ParticleEmitter;

/// Holds the later steps back for `duration` seconds.
class PauseStep : public FeedbackStep {
public:
    PauseStep() { _wait = true; }
    void DeclareFields(Fields& fields) override;

private:
    Task<> PerformAsync(CancelToken token) override { return DelaySeconds(_duration, token); }

    float _duration = 0;
};

/// Stops every sound of a channel.
class TrackStopStep : public FeedbackStep {
public:
    void DeclareFields(Fields& fields) override;

private:
    Task<> PerformAsync(CancelToken token) override;

    AudioChannel _channel = AudioChannel::Music;
};

/// Shows a node, or with `to="false"` hides it.
class ActivateStep : public FeedbackStep {
public:
    void DeclareFields(Fields& fields) override;

private:
    Task<> PerformAsync(CancelToken token) override;

    Weak<Node> _target;
    bool _active = true;
};

/// Plays a particle emitter.
class ParticleStep : public FeedbackStep {
public:
    void DeclareFields(Fields& fields) override;
    void Stop() override;

private:
    Task<> PerformAsync(CancelToken token) override;

    Weak<ParticleEmitter> _target;
};

}  // namespace Zorvala
