#pragma once

#include <functional>
#include <future>
#include <vector>

#include "Engine/Audio/AudioDevice.h"

namespace Zorvala {

/// The desktop's sound output.
class SdlAudioDevice : public AudioDevice {
public:
    /// Null, with one line in the log, when the machine has no sound output.
    static std::unique_ptr<AudioDevice> Open();
    ~SdlAudioDevice() override;

    std::unique_ptr<Sample> Load(std::string file, bool streamed) override;

private:
    SdlAudioDevice() = default;

    /// Which mixer channels a playback still refers to, whether or not it has ended.
    std::vector<bool> _takenChannels;
};

/// Opens a sound output on a thread of its own, from `Begin` or the first sound loaded on, whichever comes first.
/// Finding the machine's output takes a tenth of a second or more, most of it spent asking for sound servers that may
/// not be there, and the window's first frame need not wait for it; nor for loading the sound library, which holds up
/// every other thread that looks up a library meanwhile. A sound loaded before the output is open waits for it; without
/// an output every sound is silent, as without a device.
class OpeningAudioDevice : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;

    explicit OpeningAudioDevice(Opener open = &SdlAudioDevice::Open);
    /// Waits for the opening, so that no output is left half-open.
    ~OpeningAudioDevice() override;

    /// Starts opening the output, unless that has begun.
    void Begin();
    bool HasBegun() const { return !_open; }
    std::unique_ptr<Sample> Load(std::string file, bool streamed) override;

private:
    Opener _open;
    std::future<std::unique_ptr<AudioDevice>> _opening;
    std::unique_ptr<AudioDevice> _output;
};

}  // namespace Zorvala
