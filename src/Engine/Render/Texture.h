#pragma once

#include "Engine/Render/RenderDevice.h"

#include "Engine/Render/DecodeQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Zorvala {

/// A picture on the render device. It is decoded off the main thread and uploaded when first drawn; then its pixels are
/// let go but for a coarse mask of its opacity, which hit tests read. A picture read from a file that no draw has shown
/// large enough for its full picture to be read goes to the device as its halvings only, a quarter of the memory; once
/// a draw reads it full, it is decoded again and the full chain takes the halvings' place.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Runs on another thread; none means that the picture is broken.
    using Loader = std::function<std::optional<Picture>()>;
    /// What a texture shares with the threads that decode it.
    struct Decoding;

    Texture(std::string name, Loader loader);
    /// A texture that is drawn at about its own size and may be written to.
    explicit Texture(Picture picture);
    ~Texture();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Starts decoding, so that the picture is ready by the time it is drawn. A picture that is about to be drawn goes
    /// before those decoded ahead of their drawing.
    void Prefetch(bool isDrawn = true);
    /// Whether it is being decoded, or has been.
    bool IsDecodeStarted() const { return _decodeStarted; }
    /// Whether a frame has asked for it since it was last let go.
    bool IsWantedForDrawing() const { return _isWanted; }
    /// Lets go of a picture read from a file that was decoded, or waits to be, but is not on the device yet; drawing it
    /// decodes it again. False while it is being decoded, when it has to be asked again.
    bool ForgetDecoded();
    /// Whether decoded pixels wait in memory to be uploaded, or are on their way.
    bool HoldsDecoded() const { return _decoding != nullptr || !_levels.empty(); }
    /// Replaces the pixels from (x, y) on, the next time the texture is drawn.
    void Write(int x, int y, Picture patch);
    /// Brings the device up to date. Without `wait`, a picture still being decoded is left for a later frame, and one
    /// still to be decoded again in full is drawn from its halvings meanwhile; with it, the device gets the full chain
    /// wherever a draw reads the full picture.
    void Upload(const std::shared_ptr<RenderDevice>& device, bool wait);
    /// Puts on the device a decoding again in full that has arrived, whether or not a frame draws the texture now, so
    /// that its pictures are not held beside the device's.
    void TakeArrived(const std::shared_ptr<RenderDevice>& device);

    /// Whether any draw so far reads the full picture, not only its halvings. Always for a picture made at run time.
    bool IsFullPictureRead() const { return _isFullPictureRead; }
    /// Called by a draw that reads the full picture: from then on the device gets the full chain.
    void NoteFullPictureRead();

    /// The coarse opacity around a texel, from 0 to 1. Decodes the picture if nothing has yet.
    float AlphaAt(Vec2 texel);

    /// Read from a file, so that loading it again costs a decoding.
    bool IsAtlas() const { return !_name.empty(); }
    /// 0 until uploaded.
    TextureId Id() const { return _id; }
    /// In texels of the full picture, even while the device holds its halvings only; known once decoded.
    Vec2 Size() const { return _size; }

private:
    struct Patch {
        int X;
        int Y;
        Picture Pixels;
    };

    void StartDecoding(bool isDrawn);
    void FinishDecoding();
    void KeepAlphaMask();
    void PutOnDevice(const std::shared_ptr<RenderDevice>& device);
    bool LacksFullPicture() const;

    std::string _name;
    Loader _loader;
    std::shared_ptr<Decoding> _shared;
    bool _isFullPictureRead = true;
    /// The device holds the halvings only, and the full chain is still to come.
    bool _isHalved = false;
    bool _decodeStarted = false;
    bool _isWanted = false;
    std::shared_ptr<DecodeQueue::Job> _decoding;
    std::vector<Picture> _levels;
    std::vector<Patch> _patches;
    Picture _alphaMask;
    Vec2 _size;
    std::weak_ptr<RenderDevice> _device;
    TextureId _id = 0;
};

}  // namespace Zorvala
