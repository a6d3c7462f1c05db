#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>

#include "Base/Enum.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/World.h"

namespace Zorvala {

ZORVALA_ENUM(AudioChannel, Music, Sfx, Ui);

/// Names one playing of a sound. `None` is never playing.
enum class SoundId : int64_t { None };

/// A sound made ready before it is played, so that its playing costs nothing. It stays ready while it is held.
class SoundClip : public Object {
public:
    const std::string& Address() const { return _address; }

private:
    friend class Audio;
    std::string _address;
    /// Null without a device.
    std::shared_ptr<AudioDevice::Sample> _sample;
};

/// Plays sounds by address on three channels, through the world's AudioDevice. Without one everything behaves alike but
/// is silent, and a sound that does not loop ends with the frame.
class Audio : public FrameSystem {
public:
    /// The music channel plays one sound at a time. An unknown address logs an error; an empty one does nothing.
    SoundId Play(const std::string& address, AudioChannel channel = AudioChannel::Sfx, float volume = 1,
                 bool loop = false);
    SoundId PlayMusic(const std::string& address) { return Play(address, AudioChannel::Music, 1, true); }
    /// Finds and decodes the sound at the address. None for an empty address, and for an unknown one, which logs an
    /// error.
    Ref<SoundClip> Load(const std::string& address);
    /// A clip of none does nothing.
    SoundId Play(const Ref<SoundClip>& clip, AudioChannel channel = AudioChannel::Sfx, float volume = 1,
                 bool loop = false);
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

    using SampleSource = std::function<std::shared_ptr<AudioDevice::Sample>()>;
    bool IsKnown(const std::string& address) const;
    /// The sample is asked for only when a voice is to play.
    SoundId Start(const std::string& address, AudioChannel channel, float volume, bool loop,
                  const SampleSource& sample);
    std::shared_ptr<AudioDevice::Sample> LoadSample(const std::string& address, bool streamed);
    std::shared_ptr<AudioDevice::Sample> Decode(const std::string& address, bool streamed);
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
