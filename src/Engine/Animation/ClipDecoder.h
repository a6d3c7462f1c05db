#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Render/Picture.h"

struct WebPAnimDecoder;

namespace Zorvala {

/// Reads an animated WebP file from its start to its end.
class ClipDecoder {
public:
    /// Null when the bytes are no such file.
    static std::unique_ptr<ClipDecoder> Open(std::string file);

    explicit ClipDecoder(std::string file) : _file(std::move(file)) {}
    ClipDecoder(const ClipDecoder&) = delete;
    ~ClipDecoder();

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Seconds() const { return _milliseconds / 1000.f; }

    /// The frame to show at that time, or none while the last one given still holds.
    std::optional<Picture> AdvanceTo(float seconds);

private:
    std::string _file;
    WebPAnimDecoder* _decoder = nullptr;
    int _width = 0;
    int _height = 0;
    int _milliseconds = 0;
    int _decodedUntil = 0;
};

}  // namespace Zorvala
