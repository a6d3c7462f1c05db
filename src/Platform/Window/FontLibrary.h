#pragma once

#include <SDL_ttf.h>

#include "Platform/System/SharedLibrary.h"

/// The functions of SDL_ttf that the glyph rasteriser calls.
#define ZORVALA_FONT_FUNCTIONS(F)                  \
    F(Init, TTF_Init)                              \
    F(Quit, TTF_Quit)                              \
    F(OpenFont, TTF_OpenFontRW)                    \
    F(CloseFont, TTF_CloseFont)                    \
    F(SetHinting, TTF_SetFontHinting)              \
    F(SetKerning, TTF_SetFontKerning)              \
    F(Ascent, TTF_FontAscent)                      \
    F(IsGlyphProvided, TTF_GlyphIsProvided32)      \
    F(GlyphMetrics, TTF_GlyphMetrics32)            \
    F(RenderGlyphShaded, TTF_RenderGlyph32_Shaded) \
    F(SizeOfText, TTF_SizeUNICODE)

namespace Zorvala {

/// The functions of SDL_ttf that the glyph rasteriser calls, looked up in the library once it is loaded. Linked with
/// the program, the library and the font engine, shaper and the rest that it brings would be loaded before the program
/// starts.
struct FontLibrary : LibraryTable<FontLibrary> {
    static constexpr const char* kFile = "libSDL2_ttf-2.0.so.0";

    ZORVALA_LIBRARY_FUNCTIONS(ZORVALA_FONT_FUNCTIONS)
};

}  // namespace Zorvala
