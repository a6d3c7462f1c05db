/*
 * Decodes an animated WebP forwards, with at most one decode running in the background. AdvanceTo
 * collects a finished decode and starts the next one when the time has caught up with
 * _decodedUntil. While the future is valid, the decoder and _decodedUntil belong to DecodeUntil on
 * its thread. There is no way back to an earlier frame.
 */
#include "Engine/Animation/ClipDecoder.h"

#include <webp/demux.h>

#include <limits>

namespace Zorvala {
namespace {

// The animation info carries no total length, so the frame durations are added up: three frames of
// 40 ms give 120. Frame numbers start at 1.
int MillisecondsOf(const WebPDemuxer* demuxer) {
    int total = 0;
    WebPIterator frame;
    for (int more = WebPDemuxGetFrame(demuxer, 1, &frame); more; more = WebPDemuxNextFrame(&frame))
        total += frame.duration;
    WebPDemuxReleaseIterator(&frame);
    return total;
}

}  // namespace

std::unique_ptr<ClipDecoder> ClipDecoder::Open(std::string_view bytes, std::shared_ptr<const void> holder) {
    auto clip = std::make_unique<ClipDecoder>(bytes, std::move(holder));
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    clip->_decoder = WebPAnimDecoderNew(&data, nullptr);

    WebPAnimInfo info;
    if (!clip->_decoder || !WebPAnimDecoderGetInfo(clip->_decoder, &info)) return nullptr;
    clip->_width = static_cast<int>(info.canvas_width);
    clip->_height = static_cast<int>(info.canvas_height);
    clip->_milliseconds = MillisecondsOf(WebPAnimDecoderGetDemuxer(clip->_decoder));
    return clip;
}

std::unique_ptr<ClipDecoder> ClipDecoder::Open(std::string file) {
    // The decoder goes on reading these bytes, so the string sits on the heap, where its address
    // stays the same for as long as the holder lives.
    const auto held = std::make_shared<const std::string>(std::move(file));
    return Open(*held, held);
}

ClipDecoder::~ClipDecoder() {
    // Members are destroyed after this body, so without the wait a running decode would use a
    // deleted decoder.
    if (_decoding.valid()) _decoding.wait();
    WebPAnimDecoderDelete(_decoder);
}

std::optional<Picture> ClipDecoder::AdvanceTo(float seconds, bool wait) {
    const int milliseconds = static_cast<int>(seconds * 1000);
    std::optional<Picture> frame;
    const auto finish = [&] {
        // Taking the result makes the future invalid, which lets the next decode start within the
        // same call.
        if (std::optional<Picture> decoded = _decoding.get()) frame = std::move(decoded);
    };
    if (_decoding.valid() && (wait || _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        finish();
    // The order matters: IsBehind reads what the other thread writes, so it is asked only when no
    // decode is pending.
    if (!_decoding.valid() && IsBehind(milliseconds)) {
        _decoding = std::async(std::launch::async, &ClipDecoder::DecodeUntil, this, milliseconds);
        if (wait) finish();
    }
    return frame;
}

bool ClipDecoder::IsBehind(int milliseconds) const {
    // _decodedUntil is when the last decoded frame ends. With frames of 40 ms, time 0 decodes the
    // first, 39 needs nothing and 40 asks for the second.
    return _decodedUntil <= milliseconds && WebPAnimDecoderHasMoreFrames(_decoder);
}

std::optional<Picture> ClipDecoder::DecodeUntil(int milliseconds) {
    uint8_t* pixels = nullptr;
    // Frames whose time has passed are decoded but not returned: at 100 ms, frames ending at 40,
    // 80 and 120 are read and just the third is given.
    while (IsBehind(milliseconds)) {
        if (!WebPAnimDecoderGetNext(_decoder, &pixels, &_decodedUntil)) {
            // A damaged frame ends the pictures; the clip's time still runs out.
            _decodedUntil = std::numeric_limits<int>::max();
            return std::nullopt;
        }
    }
    if (!pixels) return std::nullopt;

    Picture frame(_width, _height);
    // The pixels belong to the decoder, which reuses them for its next frame, so they are copied.
    std::copy_n(pixels, frame.Pixels.size(), frame.Pixels.begin());
    return frame;
}

}  // namespace Zorvala
