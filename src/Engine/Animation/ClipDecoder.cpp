#include "Engine/Animation/ClipDecoder.h"

#include <webp/demux.h>

namespace Zorvala {
namespace {

int MillisecondsOf(const WebPDemuxer* demuxer) {
    int total = 0;
    WebPIterator frame;
    for (int more = WebPDemuxGetFrame(demuxer, 1, &frame); more; more = WebPDemuxNextFrame(&frame))
        total += frame.duration;
    WebPDemuxReleaseIterator(&frame);
    return total;
}

}  // namespace

std::unique_ptr<ClipDecoder> ClipDecoder::Open(std::string file) {
    auto clip = std::make_unique<ClipDecoder>(std::move(file));
    const WebPData data{reinterpret_cast<const uint8_t*>(clip->_file.data()), clip->_file.size()};
    clip->_decoder = WebPAnimDecoderNew(&data, nullptr);

    WebPAnimInfo info;
    if (!clip->_decoder || !WebPAnimDecoderGetInfo(clip->_decoder, &info)) return nullptr;
    clip->_width = static_cast<int>(info.canvas_width);
    clip->_height = static_cast<int>(info.canvas_height);
    clip->_milliseconds = MillisecondsOf(WebPAnimDecoderGetDemuxer(clip->_decoder));
    return clip;
}

ClipDecoder::~ClipDecoder() {
    WebPAnimDecoderDelete(_decoder);
}

std::optional<Picture> ClipDecoder::AdvanceTo(float seconds) {
    uint8_t* pixels = nullptr;
    while (_decodedUntil <= seconds * 1000 && WebPAnimDecoderHasMoreFrames(_decoder)) {
        if (!WebPAnimDecoderGetNext(_decoder, &pixels, &_decodedUntil)) return std::nullopt;
    }
    if (!pixels) return std::nullopt;

    Picture frame(_width, _height);
    std::copy_n(pixels, frame.Pixels.size(), frame.Pixels.begin());
    return frame;
}

}  // namespace Zorvala
