#pragma once

#include "Engine/Render/RenderDevice.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Zorvala {

/// A picture on the render device. It is decoded off the main thread and uploaded when first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Runs on another thread; none means that the picture is broken.
    using Loader = std::function<std::optional<Picture>()>;

    Texture(std::string name, Loader loader);
    /// A texture that is drawn at about its own size and may be written to.
    explicit Texture(Picture picture);
    ~Texture();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Starts decoding, so that the picture is ready by the time it is drawn.
    void Prefetch();
    /// Lets go of a picture read from a file that was decoded but is not on the device yet; drawing it decodes it
    /// again. False while it is still being decoded, when it has to be asked again.
    bool ForgetDecoded();
    /// Whether decoded pixels wait in memory to be uploaded.
    bool HoldsDecoded() const { return _decoding.valid() || !_levels.empty(); }
    /// Replaces the pixels from (x, y) on, the next time the texture is drawn.
    void Write(int x, int y, Picture patch);
    /// Brings the device up to date. Without `wait`, a picture still being decoded is left for a later frame.
    void Upload(const std::shared_ptr<RenderDevice>& device, bool wait);

    /// The coarse opacity around a texel, from 0 to 1. Decodes the picture if nothing has yet.
    float AlphaAt(Vec2 texel);

    /// Read from a file, so that loading it again costs a decoding.
    bool IsAtlas() const { return !_name.empty(); }
    /// 0 until uploaded.
    TextureId Id() const { return _id; }
    /// In texels; known once uploaded.
    Vec2 Size() const { return _size; }

private:
    struct Patch {
        int X;
        int Y;
        Picture Pixels;
    };

    void FinishDecoding();
    void KeepAlphaMask();

    std::string _name;
    Loader _loader;
    bool _decodeStarted = false;
    std::future<std::vector<Picture>> _decoding;
    std::vector<Picture> _levels;
    std::vector<Patch> _patches;
    Picture _alphaMask;
    Vec2 _size;
    std::weak_ptr<RenderDevice> _device;
    TextureId _id = 0;
};

}  // namespace Zorvala
