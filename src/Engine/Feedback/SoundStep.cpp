/*
 * Starts a sound through the Audio service and keeps its id in `_playing`, by which Stop can end
 * it.
 */
#include "Engine/Feedback/SoundStep.h"

namespace Zorvala {

ZORVALA_COMPONENT(SoundStep);

void SoundStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Optional("sound", _address);
    fields.Optional("channel", _channel);
    fields.Optional("volume", _volume);
    fields.Optional("loop", _loop);
}

Task<> SoundStep::PerformAsync(CancelToken token) {
    // The id is overwritten below, so an earlier loop could no longer be stopped. Short effects
    // may overlap.
    if (_loop || _wait) Stop();
    Audio& audio = World::Get<Audio>();
    _playing = _clip ? audio.Play(_clip, _channel, _volume, _loop) : audio.Play(_address, _channel, _volume, _loop);
    if (!_wait) return {};
    return WaitWhile([&audio, sound = _playing] { return audio.IsPlaying(sound); }, token);
}

void SoundStep::Stop() {
    // Find does not create the service just to stop a sound.
    if (auto* audio = World::Find<Audio>()) audio->Stop(_playing);
}

void SoundStep::OnDestroy() {
    if (_channel != AudioChannel::Music && (_loop || _wait)) Stop();
    _clip = nullptr;
}

}  // namespace Zorvala
