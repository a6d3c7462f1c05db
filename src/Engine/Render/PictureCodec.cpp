/*
 * Reads the size that a picture declares in its header, so that one past the limits is turned away
 * before DecodeChecked runs. Decode knows PNG and JPEG, and DecodeAtlas tries WebP first and falls
 * back to Decode. A header that none of the parsers knows yields no size and so no picture.
 */
#include "Engine/Render/PictureCodec.h"

namespace Zorvala {
namespace {

struct DeclaredSize {
    std::uint32_t Width;
    std::uint32_t Height;
};

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        // Without the cast a signed char of 0x80 or more would spread its sign over the upper
        // bits.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::optional<DeclaredSize> PngSize(std::string_view bytes) {
    constexpr std::size_t kHeaderLength = 24;
    if (bytes.size() < kHeaderLength || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return DeclaredSize{BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
}

// The three markers left out share the range but do not start a frame, so they carry no size.
bool IsFrameMarker(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<DeclaredSize> JpegSize(std::string_view bytes) {
    constexpr std::size_t kFrameHeaderLength = 9;
    if (!bytes.starts_with("\xFF\xD8")) {
        return std::nullopt;
    }
    std::size_t at = 2;
    // Nine bytes must remain, enough for the height and width of a frame header, so the reads
    // below stay inside the data.
    while (at + kFrameHeaderLength <= bytes.size() && bytes[at] == '\xFF') {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (IsFrameMarker(marker)) {
            // The height is stored before the width.
            return DeclaredSize{BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2))};
        }
        const bool isPadding = marker == 0xFF;
        // A segment's length counts its own two bytes but not the marker: a length of 16 moves on
        // by 18.
        at += isPadding ? 1 : 2 + BigEndian(bytes.substr(at + 2, 2));
    }
    return std::nullopt;
}

std::uint32_t LittleEndian(std::string_view bytes) {
    return BigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

std::optional<DeclaredSize> WebpSize(std::string_view bytes) {
    constexpr std::size_t kHeaderLength = 30;
    if (bytes.size() < kHeaderLength || !bytes.starts_with("RIFF") || bytes.substr(8, 8) != "WEBPVP8X") {
        return std::nullopt;
    }
    // Sides are stored less one in three bytes: FF 07 00 reads as 2047 and means 2048.
    return DeclaredSize{LittleEndian(bytes.substr(24, 3)) + 1, LittleEndian(bytes.substr(27, 3)) + 1};
}

bool IsWithinLimits(std::string_view bytes, std::optional<DeclaredSize> size) {
    return size && bytes.size() <= PictureCodec::kMaxBytes && size->Width <= PictureCodec::kMaxSide &&
           size->Height <= PictureCodec::kMaxSide;
}

}  // namespace

std::optional<Picture> PictureCodec::Decode(std::string_view bytes) const {
    std::optional<DeclaredSize> size = PngSize(bytes);
    if (!size) {
        size = JpegSize(bytes);
    }
    return IsWithinLimits(bytes, size) ? DecodeChecked(bytes) : std::nullopt;
}

std::optional<Picture> PictureCodec::DecodeAtlas(std::string_view bytes) const {
    return IsWithinLimits(bytes, WebpSize(bytes)) ? DecodeChecked(bytes) : Decode(bytes);
}

}  // namespace Zorvala
