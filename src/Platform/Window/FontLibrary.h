#pragma once

#include <SDL_ttf.h>

#include <string>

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
struct FontLibrary {
    ZORVALA_LIBRARY_FUNCTIONS(ZORVALA_FONT_FUNCTIONS)

    /// Why the library cannot be used; empty when it can.
    std::string WhyNot;

    /// The library by its file name.
    static FontLibrary Load(const char* name);

    /// The one library of the program, loaded by the first call, which the calls of other threads meanwhile wait
    /// for. It stays loaded to the end.
    static const FontLibrary& Loaded();
};

}  // namespace Zorvala
