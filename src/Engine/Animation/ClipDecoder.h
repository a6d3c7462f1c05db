#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Render/Picture.h"

struct WebPAnimDecoder;

namespace Zorvala {

/// Reads an animated WebP file from its start to its end. Frames are decoded on another thread, one at a time, so that
/// a frame of the game never waits for one.
class ClipDecoder {
public:
    /// Null when the bytes are no such file. The holder keeps them for as long as the decoder lives.
    static std::unique_ptr<ClipDecoder> Open(std::string_view bytes, std::shared_ptr<const void> holder);
    static std::unique_ptr<ClipDecoder> Open(std::string file);

    ClipDecoder(std::string_view bytes, std::shared_ptr<const void> holder)
        : _bytes(bytes), _holder(std::move(holder)) {}
    ClipDecoder(const ClipDecoder&) = delete;
    ~ClipDecoder();

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Seconds() const { return _milliseconds / 1000.f; }

    /// The newest frame decoded for that time or before, or none while the last one given still holds. A frame is
    /// given a game frame after its time comes, unless `wait` asks for the frame of that very time.
    std::optional<Picture> AdvanceTo(float seconds, bool wait);

private:
    bool IsBehind(int milliseconds) const;
    /// Runs on another thread, which alone touches the decoder meanwhile.
    std::optional<Picture> DecodeUntil(int milliseconds);

    std::string_view _bytes;
    std::shared_ptr<const void> _holder;
    WebPAnimDecoder* _decoder = nullptr;
    int _width = 0;
    int _height = 0;
    int _milliseconds = 0;
    int _decodedUntil = 0;
    /// Last, so that it is finished before the decoder goes.
    std::future<std::optional<Picture>> _decoding;
};

}  // namespace Zorvala
