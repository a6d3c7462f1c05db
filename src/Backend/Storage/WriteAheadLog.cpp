/*
 * Reads SQLite's write-ahead log directly to tell whether a committed frame lies beyond the first
 * broken one. SQLite's recovery stops at that break, so such a commit would be dropped silently. A
 * checksum runs from the header through the frames, and only the frames before the break can be
 * checked by it.
 */
#include "Backend/Storage/WriteAheadLog.h"

#include <cstdint>
#include <span>

#include "Base/Files.h"

namespace Zorvala::Backend::WriteAheadLog {
namespace {

using Bytes = std::span<const unsigned char>;

constexpr uint32_t kMagic = 0x377f0682;  // The lowest bit tells whether checksums read words big-endian.
constexpr uint32_t kVersion = 3007000;
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;

uint32_t BigEndian(Bytes bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

uint32_t LittleEndian(Bytes bytes, size_t at) {
    return uint32_t{bytes[at + 3]} << 24 | uint32_t{bytes[at + 2]} << 16 | uint32_t{bytes[at + 1]} << 8 | bytes[at];
}

/// The running checksum of the log, which each frame carries on from the one before.
struct Checksum {
    bool IsBigEndian = false;
    uint32_t First = 0;
    uint32_t Second = 0;

    // Sums wrap modulo 2^32, and each word mixes in the other sum, so order matters. The bytes
    // must come in multiples of eight, since a shorter tail is ignored.
    void Add(Bytes bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            First += (IsBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + Second;
            Second += (IsBigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + First;
        }
    }
    bool Matches(Bytes bytes, size_t at) const {
        return BigEndian(bytes, at) == First && BigEndian(bytes, at + 4) == Second;
    }
};

bool IsPageSize(uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

std::filesystem::path Of(const std::filesystem::path& database) {
    return database.string() + "-wal";
}

bool LosesCommits(const std::filesystem::path& log) {
    const std::optional<std::string> text = Files::Read(log);
    if (!text || text->size() < kHeaderSize) return false;
    const Bytes bytes(reinterpret_cast<const unsigned char*>(text->data()), text->size());

    const uint32_t magic = BigEndian(bytes, 0);
    const uint32_t pageSize = BigEndian(bytes, 8);
    Checksum checksum{.IsBigEndian = (magic & 1) != 0};
    checksum.Add(bytes.first(24));
    const bool isHeaderWhole = (magic | 1) == (kMagic | 1) && BigEndian(bytes, 4) == kVersion && IsPageSize(pageSize) &&
                               checksum.Matches(bytes, 24);
    const size_t frameSize = kFrameHeaderSize + (isHeaderWhole ? pageSize : 512);
    // Without a header, neither salts nor page size can be relied on, so size alone decides: with
    // the smallest page, 512 bytes, one whole frame needs 32 + 24 + 512 = 568 bytes.
    if (!isHeaderWhole) return bytes.size() >= kHeaderSize + frameSize;

    // Frames of an earlier pass over the file, under other salts, may follow the current ones.
    const auto isCurrent = [&](size_t frame) {
        return BigEndian(bytes, frame + 8) == BigEndian(bytes, 16) &&
               BigEndian(bytes, frame + 12) == BigEndian(bytes, 20);
    };
    bool isBroken = false;
    for (size_t frame = kHeaderSize; frame + frameSize <= bytes.size(); frame += frameSize) {
        const bool isCommit = BigEndian(bytes, frame + 4) != 0;
        // Past the break the running checksum is useless, so salts and a nonzero commit field must
        // do. With 4096-byte pages, frames start at 32, 4152 and 8272; if the second is broken and
        // the third is a current commit, the result is true. A broken last frame alone gives
        // false, as a write cut short would.
        if (isBroken) {
            if (isCurrent(frame) && isCommit) return true;
            continue;
        }
        checksum.Add(bytes.subspan(frame, 8));
        checksum.Add(bytes.subspan(frame + kFrameHeaderSize, pageSize));
        isBroken = !isCurrent(frame) || BigEndian(bytes, frame) == 0 || !checksum.Matches(bytes, frame + 16);
    }
    return false;
}

}  // namespace Zorvala::Backend::WriteAheadLog
