/*
 * Gathers the steps at creation and plays them as one cancellable run. PlayAsync renews the cancel
 * source in `_run` and keeps `_isPlaying`, while RunStepsAsync starts the steps in order and waits
 * for them. Stop and a restart both cancel that source.
 */
#include "Engine/Feedback/FeedbackPlayer.h"

#include "Base/ScopeGuard.h"
#include "Engine/Feedback/SoundStep.h"

namespace Zorvala {

ZORVALA_COMPONENT(FeedbackPlayer);

void FeedbackPlayer::DeclareFields(Fields& fields) {
    fields.Optional("sound", _sound);
    // Wins over `sound` when both are given. `channel` and `loop` are read later, so they can
    // still override what is set here.
    if (fields.Optional("music", _sound)) {
        _channel = AudioChannel::Music;
        _loop = true;
    }
    fields.Optional("channel", _channel);
    fields.Optional("volume", _volume);
    fields.Optional("loop", _loop);
    fields.Optional("autoplay", _autoplay);
    fields.Optional("repeat", _repeat);
}

void FeedbackPlayer::OnCreate() {
    if (!_sound.empty()) _steps.push_back(GetNode()->AddComponent<SoundStep>(_sound, _channel, _volume, _loop));
    for (const auto& child : GetNode()->Children()) {
        if (const auto step = child->GetComponent<FeedbackStep>()) _steps.push_back(step);
    }
}

void FeedbackPlayer::OnEnable() {
    if (_autoplay) Play();
}

void FeedbackPlayer::OnDisable() {
    if (_repeat) Stop();
}

Task<> FeedbackPlayer::PlayAsync() {
    if (IsDestroyed()) co_return;
    std::exchange(_run, {}).Cancel();
    const CancelSource run = _run;
    const CancelToken token = run.Token().Or(Lifetime());
    {
        _isPlaying = true;
        // A restart cancels this run but must leave the flag set for the new one; a run that ends
        // uncancelled clears it.
        const ScopeGuard ended([&] { _isPlaying = _isPlaying && run.IsCancelled(); });
        co_await WasCancelled(RunStepsAsync(token));
    }
    if (!token.IsCancelled()) Completed();
}

Task<> FeedbackPlayer::RunStepsAsync(CancelToken token) {
    while (true) {
        std::vector<Task<>> running;
        for (const auto& step : _steps) {
            token.ThrowIfCancelled();
            running.push_back(step->RunAsync(token));
            if (step->HoldsLaterSteps()) co_await running.back();
        }
        co_await WhenAll(std::move(running));
        if (!_repeat) break;
        // Without this wait, steps that end at once would loop here forever within one frame.
        co_await NextFrame(token);
    }
}

void FeedbackPlayer::Stop() {
    _run.Cancel();
    // The guard in PlayAsync leaves the flag alone when a run is cancelled, so it is cleared here.
    _isPlaying = false;
    for (const auto& step : _steps) step->Stop();
}

}  // namespace Zorvala
