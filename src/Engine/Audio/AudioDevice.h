#pragma once

#include <memory>
#include <string>

namespace Zorvala {

/// Plays encoded sound files. Destroying a playback stops it; none may outlive its device.
class AudioDevice {
public:
    /// One sound while it plays.
    class Playback {
    public:
        virtual ~Playback() = default;
        virtual void SetVolume(float volume) = 0;
        virtual bool Ended() const = 0;
    };

    /// A file made ready to be played any number of times.
    class Sample {
    public:
        virtual ~Sample() = default;
        /// Null when every voice is busy. The sample must outlive the playback.
        virtual std::unique_ptr<Playback> Play(float volume, bool loop) = 0;
    };

    virtual ~AudioDevice() = default;

    /// Null when the file cannot be decoded. A `streamed` sample is decoded as it plays, and only one plays at a time.
    virtual std::unique_ptr<Sample> Load(std::string file, bool streamed) = 0;
};

}  // namespace Zorvala
