#pragma once

#include <mutex>

#include "Engine/Render/PictureCodec.h"

namespace Zorvala {

struct ImageLibrary;

/// The picture codec of the desktop, on SDL_image.
class SdlPictureCodec final : public PictureCodec {
public:
    /// On the program's own library, which the first picture waits for should it still be loading.
    SdlPictureCodec() = default;
    /// On the given library, which outlives the codec.
    explicit SdlPictureCodec(const ImageLibrary& library) : _library(&library) {}

    std::string EncodePng(const Picture& picture) const override;
    std::string EncodeJpeg(const Picture& picture, int quality) const override;

protected:
    std::optional<Picture> DecodeChecked(std::string_view bytes) const override;

private:
    /// Null when the library cannot be used, which is logged once.
    const ImageLibrary* Library() const;

    const ImageLibrary* _library = nullptr;
    mutable std::once_flag _toldWhyNot;
};

}  // namespace Zorvala
