#pragma once

#include "Engine/Render/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zorvala {

/// Reads and writes PNG and JPEG. Safe to call from any thread.
class PictureCodec {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{32} * 1024 * 1024;
    static constexpr int kMaxSide = 8192;

    virtual ~PictureCodec() = default;

    /// None when the bytes are no PNG or JPEG, are damaged, or pass a limit; the limits are checked before decoding.
    std::optional<Picture> Decode(std::string_view bytes) const;
    /// As `Decode`, but also reads WebP with alpha. For the game's own atlases, never for pictures from players.
    std::optional<Picture> DecodeAtlas(std::string_view bytes) const;

    /// Empty on failure.
    virtual std::string EncodePng(const Picture& picture) const = 0;
    /// Quality runs from 0 to 100. Empty on failure.
    virtual std::string EncodeJpeg(const Picture& picture, int quality) const = 0;

protected:
    virtual std::optional<Picture> DecodeChecked(std::string_view bytes) const = 0;
};

}  // namespace Zorvala
