/*
 * Looks up the font functions on first use and shares that one table, with any reason for failure,
 * among callers.
 */
#include "Platform/Window/FontLibrary.h"

namespace Zorvala {

FontLibrary FontLibrary::Load(const char* name) {
    SharedLibrary library(name);
    FontLibrary font;
    font.BindAll(library);
    font.WhyNot = library.WhyNot();
    return font;
}

const FontLibrary& FontLibrary::Loaded() {
    static const FontLibrary library = Load("libSDL2_ttf-2.0.so.0");
    return library;
}

}  // namespace Zorvala
