#pragma once

#include "Engine/Render/GlyphRasterizer.h"

namespace Zorvala {

/// The glyph rasteriser of the desktop, on SDL_ttf.
class SdlGlyphRasterizer final : public GlyphRasterizer {
public:
    std::unique_ptr<Typeface> Open(std::string fontFile, int pixelsPerEm) override;
};

}  // namespace Zorvala
