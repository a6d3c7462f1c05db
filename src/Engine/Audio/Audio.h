#pragma once

#include <array>
#include <deque>
#include <map>

#include "Base/Enum.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/World.h"

namespace Zorvala {

ZORVALA_ENUM(AudioChannel, Music, Sfx, Ui);

/// Names one playing of a sound. `None` is never playing.
enum class SoundId : int64_t { None };

/// Plays sounds by address on three channels, through the world's AudioDevice. Without one everything behaves alike but
/// is silent, and a sound that does not loop ends with the frame.
class Audio : public FrameSystem {
public:
    /// The music channel plays one sound at a time. An unknown address logs an error; an empty one does nothing.
    SoundId Play(const std::string& address, AudioChannel channel = AudioChannel::Sfx, float volume = 1,
                 bool loop = false);
    SoundId PlayMusic(const std::string& address) { return Play(address, AudioChannel::Music, 1, true); }
    void Stop(SoundId sound);
    void Stop(AudioChannel channel);
    bool IsPlaying(SoundId sound) const;

    float Volume(AudioChannel channel) const { return _channels[Index(channel)].Volume; }
    /// Also ends a fade.
    void SetVolume(AudioChannel channel, float volume) { FadeVolume(channel, volume, 0); }
    void FadeVolume(AudioChannel channel, float volume, float seconds);
    bool IsMuted(AudioChannel channel) const { return _channels[Index(channel)].Muted; }
    void SetMuted(AudioChannel channel, bool muted);

    /// Empty when none plays.
    std::string CurrentMusic() const;
    /// The addresses of the latest sounds, oldest first.
    const std::deque<std::string>& History() const { return _history; }

    void OnFrame(FramePhase phase) override;
    void OnShutdown() override;

private:
    struct Channel {
        float Volume = 1;
        bool Muted = false;
        float FadeTarget = 1;
        float FadeSecondsLeft = 0;
    };

    struct Voice {
        SoundId Id;
        std::string Address;
        AudioChannel Channel;
        float Volume;
        bool Loops;
        int64_t StartFrame;
        std::shared_ptr<AudioDevice::Sample> Sample;
        std::shared_ptr<AudioDevice::Playback> Playback;
    };

    static size_t Index(AudioChannel channel) { return static_cast<size_t>(channel); }

    std::shared_ptr<AudioDevice::Sample> LoadSample(const std::string& address, bool streamed);
    void StopIf(const std::function<bool(const Voice&)>& matches);
    float OutputVolume(const Voice& voice) const;
    void ApplyVolumes();

    std::array<Channel, 3> _channels;
    std::map<std::string, std::shared_ptr<AudioDevice::Sample>> _decoded;
    std::vector<Voice> _voices;
    std::deque<std::string> _history;
    int64_t _lastId = 0;
};

}  // namespace Zorvala
