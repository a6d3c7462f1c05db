#include "Engine/Render/Texture.h"

#include "Base/Log.h"

#include <algorithm>
#include <utility>

namespace Zorvala {
namespace {

/// Deeper levels would mix the neighbours of an atlas across their padding.
constexpr int kHalvings = 3;

std::vector<Picture> DecodeLevels(const Texture::Loader& loader) {
    std::vector<Picture> levels;
    if (std::optional<Picture> picture = loader()) {
        picture->PremultiplyAlpha();
        levels.push_back(std::move(*picture));
        for (int i = 0; i < kHalvings && std::max(levels.back().Width, levels.back().Height) > 1; ++i) {
            levels.push_back(levels.back().Halved());
        }
    }
    return levels;
}

Vec2 SizeOf(const Picture& picture) {
    return {static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
}

}  // namespace

Texture::Texture(std::string name, Loader loader) : _name(std::move(name)), _loader(std::move(loader)) {}

Texture::Texture(Picture picture) : _size(SizeOf(picture)) {
    picture.PremultiplyAlpha();
    _levels.push_back(std::move(picture));
}

Texture::~Texture() {
    if (_decoding) DecodeQueue::Shared().Cancel(*_decoding);
    if (const std::shared_ptr<RenderDevice> device = _device.lock()) {
        device->DestroyTexture(_id);
    }
}

void Texture::Prefetch(bool isDrawn) {
    _isWanted = _isWanted || isDrawn;
    if (_loader && !_decodeStarted) {
        _decodeStarted = true;
        _decoding = DecodeQueue::Shared().Add([loader = _loader] { return DecodeLevels(loader); }, isDrawn);
    } else if (_decoding && isDrawn) {
        DecodeQueue::Shared().Hurry(*_decoding);
    }
}

bool Texture::ForgetDecoded() {
    if (_id != 0 || !_loader || !HoldsDecoded()) return true;
    if (_decoding && !DecodeQueue::Shared().Cancel(*_decoding)) return false;
    _decoding = nullptr;
    std::vector<Picture>().swap(_levels);
    _decodeStarted = false;
    _isWanted = false;
    return true;
}

void Texture::Write(int x, int y, Picture patch) {
    if (SizeOf(patch) == _size) {
        _patches.clear();
    }
    patch.PremultiplyAlpha();
    _patches.push_back({x, y, std::move(patch)});
}

void Texture::Upload(const std::shared_ptr<RenderDevice>& device, bool wait) {
    Prefetch();
    if (_decoding && (wait || DecodeQueue::Shared().IsDone(*_decoding))) {
        FinishDecoding();
    }
    if (!_levels.empty()) {
        _id = device->CreateTexture(_levels);
        _device = device;
        _levels.clear();
    }
    if (_id != 0) {
        for (const Patch& patch : _patches) {
            device->UpdateTexture(_id, patch.X, patch.Y, patch.Pixels);
        }
        _patches.clear();
    }
}

float Texture::AlphaAt(Vec2 texel) {
    // Decoded on this thread unless a thread of the queue has already started.
    Prefetch(false);
    if (_decoding) {
        FinishDecoding();
    }
    if (_alphaMask.Pixels.empty()) {
        return 1;
    }
    const auto cell = [](float fraction, int cells) {
        return std::clamp(static_cast<int>(fraction * static_cast<float>(cells)), 0, cells - 1);
    };
    const int x = cell(texel.X / _size.X, _alphaMask.Width);
    const int y = cell(texel.Y / _size.Y, _alphaMask.Height);
    return static_cast<float>(_alphaMask.AlphaAt(x, y)) / 255.0f;
}

void Texture::FinishDecoding() {
    _levels = DecodeQueue::Shared().Take(*std::exchange(_decoding, nullptr));
    if (_levels.empty()) {
        Log::Error("The picture '" + _name + "' is missing or broken.");
        return;
    }
    _size = SizeOf(_levels.front());
    KeepAlphaMask();
}

void Texture::KeepAlphaMask() {
    const Picture& smallest = _levels.back();
    _alphaMask = Picture(smallest.Width, smallest.Height, Picture::kAlphaOnly);
    for (int y = 0; y < smallest.Height; ++y) {
        for (int x = 0; x < smallest.Width; ++x) {
            *_alphaMask.At(x, y) = smallest.AlphaAt(x, y);
        }
    }
}

}  // namespace Zorvala
