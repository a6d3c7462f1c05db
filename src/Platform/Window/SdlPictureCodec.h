#pragma once

#include "Engine/Render/PictureCodec.h"

namespace Zorvala {

/// The picture codec of the desktop, on SDL_image.
class SdlPictureCodec final : public PictureCodec {
public:
    SdlPictureCodec();

    std::string EncodePng(const Picture& picture) const override;
    std::string EncodeJpeg(const Picture& picture, int quality) const override;

protected:
    std::optional<Picture> DecodeChecked(std::string_view bytes) const override;
};

}  // namespace Zorvala
