#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Feedback/FeedbackStep.h"

namespace Zorvala {

/// Plays a sequence of sounds and effects: the FeedbackSteps among its node's children, in their order.
/// The fields `sound` (with `channel`, `volume`, `loop`) and `music` are short for one SoundStep before them.
class FeedbackPlayer : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Starts over when it is playing already.
    void Play() { PlayAsync().Forget(); }
    /// Ends when the sequence has ended or been stopped.
    Task<> PlayAsync();
    /// Stops the sequence and its sounds, without raising `Completed`.
    void Stop();
    /// A sound that is still ringing does not count, unless its step has `wait`.
    bool IsPlaying() const { return _isPlaying; }

    const std::vector<Ref<FeedbackStep>>& Steps() const { return _steps; }
    /// The first step of that class, or none.
    template <class T>
    Ref<T> GetStep() const {
        for (const auto& step : _steps) {
            if (Ref<T> found = step.template As<T>()) return found;
        }
        return nullptr;
    }

    Event<> Completed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> RunStepsAsync(CancelToken token);

    std::string _sound;
    AudioChannel _channel = AudioChannel::Sfx;
    float _volume = 1;
    bool _loop = false;
    bool _autoplay = false;
    bool _repeat = false;
    std::vector<Ref<FeedbackStep>> _steps;
    CancelSource _run;
    bool _isPlaying = false;
};

}  // namespace Zorvala
