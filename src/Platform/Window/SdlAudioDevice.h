#pragma once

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

}  // namespace Zorvala
