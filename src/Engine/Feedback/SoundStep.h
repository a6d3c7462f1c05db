#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Feedback/FeedbackStep.h"

namespace Zorvala {

/// Plays a sound. Music and short effects outlive the step; a looping effect, or one that is waited for, does not.
class SoundStep : public FeedbackStep {
public:
    SoundStep() = default;
    SoundStep(std::string address, AudioChannel channel, float volume, bool loop)
        : _address(std::move(address)), _channel(channel), _volume(volume), _loop(loop) {}

    void DeclareFields(Fields& fields) override;
    void Stop() override;

    const std::string& Sound() const { return _address; }
    void SetSound(std::string address) {
        _address = std::move(address);
        _clip = nullptr;
    }
    /// Plays a sound that is ready already, in place of the address.
    void SetClip(Ref<SoundClip> clip) {
        _address = clip ? clip->Address() : "";
        _clip = std::move(clip);
    }

private:
    void OnDestroy() override;
    Task<> PerformAsync(CancelToken token) override;

    std::string _address;
    Ref<SoundClip> _clip;
    AudioChannel _channel = AudioChannel::Sfx;
    float _volume = 1;
    bool _loop = false;
    SoundId _playing = SoundId::None;
};

}  // namespace Zorvala
