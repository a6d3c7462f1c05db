#include "Engine/Render/Texture.h"

#include "Base/Log.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Zorvala {
namespace {

/// Deeper levels would mix the neighbours of an atlas across their padding.
constexpr int kHalvings = 3;

}  // namespace

struct Texture::Decoding {
    /// Read once the picture is decoded, as late as can be.
    std::atomic<bool> IsFullPictureRead = false;
    /// The full picture's size, written by the decoding.
    std::atomic<int> Width = 0;
    std::atomic<int> Height = 0;
};

namespace {

/// Only a picture of even sides halves exactly, so that its first halving is read just where the full chain's would
/// be; any other keeps its full chain.
bool HalvesExactly(int width, int height) {
    return width % 2 == 0 && height % 2 == 0;
}

/// The picture and its halvings. Decoded for a draw that does not read the full picture, the picture itself goes as
/// soon as its first halving is made. Decoded ahead of any draw, it is kept until the first frame that draws it tells.
std::vector<Picture> DecodeLevels(const Texture::Loader& loader, Texture::Decoding& decoding, bool isDrawn) {
    std::vector<Picture> levels;
    std::optional<Picture> picture = loader();
    if (!picture) return levels;
    decoding.Width = picture->Width;
    decoding.Height = picture->Height;
    const bool dropsFull = isDrawn && !decoding.IsFullPictureRead && HalvesExactly(picture->Width, picture->Height);
    picture->PremultiplyAlpha();
    levels.push_back(std::move(*picture));
    for (int i = 0; i < kHalvings && std::max(levels.back().Width, levels.back().Height) > 1; ++i) {
        levels.push_back(levels.back().Halved());
        if (i == 0 && dropsFull) levels.erase(levels.begin());
    }
    return levels;
}

Vec2 SizeOf(const Picture& picture) {
    return {static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
}

}  // namespace

Texture::Texture(std::string name, Loader loader)
    : _name(std::move(name)),
      _loader(std::move(loader)),
      _shared(std::make_shared<Decoding>()),
      _isFullPictureRead(false) {}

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
        StartDecoding(isDrawn);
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

void Texture::NoteFullPictureRead() {
    if (!_shared) return;
    _isFullPictureRead = true;
    _shared->IsFullPictureRead = true;
}

void Texture::Upload(const std::shared_ptr<RenderDevice>& device, bool wait) {
    Prefetch();
    if (_decoding && (wait || DecodeQueue::Shared().IsDone(*_decoding))) {
        FinishDecoding();
    }
    if (wait && LacksFullPicture()) {
        // What was decoded stays drawable, should the decoding again fail.
        if (!_levels.empty()) PutOnDevice(device);
        // So that a shot shows just what the full chain gives.
        StartDecoding(true);
        FinishDecoding();
    }
    if (!_levels.empty()) {
        PutOnDevice(device);
    }
    if (!_decoding && LacksFullPicture()) {
        StartDecoding(true);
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
    // Not a decoding again in full, which the mask does not need.
    if (_decoding && _alphaMask.Pixels.empty()) {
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

void Texture::TakeArrived(const std::shared_ptr<RenderDevice>& device) {
    if (_id == 0 || !_decoding || !DecodeQueue::Shared().IsDone(*_decoding)) return;
    FinishDecoding();
    if (!_levels.empty()) PutOnDevice(device);
}

void Texture::StartDecoding(bool isDrawn) {
    _decodeStarted = true;
    _decoding = DecodeQueue::Shared().Add(
        [loader = _loader, shared = _shared, isDrawn] { return DecodeLevels(loader, *shared, isDrawn); }, isDrawn);
}

void Texture::FinishDecoding() {
    _levels = DecodeQueue::Shared().Take(*std::exchange(_decoding, nullptr));
    if (_levels.empty()) {
        Log::Error("The picture '" + _name + "' is missing or broken.");
        // Its halvings, if the device has them, stay.
        _isHalved = false;
        return;
    }
    _size = {static_cast<float>(_shared->Width), static_cast<float>(_shared->Height)};
    KeepAlphaMask();
}

void Texture::PutOnDevice(const std::shared_ptr<RenderDevice>& device) {
    // Decoded ahead of its drawing, the full picture waited for the frames that draw it.
    if (_loader && !_isFullPictureRead && _levels.size() > 1 && SizeOf(_levels.front()) == _size &&
        HalvesExactly(_levels.front().Width, _levels.front().Height)) {
        _levels.erase(_levels.begin());
    }
    if (_id != 0) device->DestroyTexture(_id);
    _id = device->CreateTexture(_levels);
    _device = device;
    _isHalved = SizeOf(_levels.front()) != _size;
    _levels.clear();
}

bool Texture::LacksFullPicture() const {
    if (!_isFullPictureRead) return false;
    return _levels.empty() ? _isHalved : SizeOf(_levels.front()) != _size;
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
