#pragma once

#include <mutex>

#include "Engine/Render/GlyphRasterizer.h"

namespace Zorvala {

struct FontLibrary;

/// The glyph rasteriser of the desktop, on SDL_ttf.
class SdlGlyphRasterizer final : public GlyphRasterizer {
public:
    /// On the program's own library, which the first font waits for should it still be loading.
    SdlGlyphRasterizer() = default;
    /// On the given library, which outlives the rasteriser and its typefaces.
    explicit SdlGlyphRasterizer(const FontLibrary& library) : _library(&library) {}

    /// Also null, having logged why once, when the library cannot be used.
    std::unique_ptr<Typeface> Open(std::string fontFile, int pixelsPerEm) override;

private:
    const FontLibrary* _library = nullptr;
    std::once_flag _toldWhyNot;
};

}  // namespace Zorvala
