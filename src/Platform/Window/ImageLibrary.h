#pragma once

#include <SDL_image.h>

#include <string>

#include "Platform/System/SharedLibrary.h"

/// The functions of SDL_image that the picture codec calls.
#define ZORVALA_IMAGE_FUNCTIONS(F) \
    F(Init, IMG_Init)              \
    F(Read, IMG_Load_RW)           \
    F(SavePng, IMG_SavePNG_RW)     \
    F(SaveJpeg, IMG_SaveJPG_RW)

namespace Zorvala {

/// The functions of SDL_image that the picture codec calls, looked up in the library once it is loaded. Linked with the
/// program, the library and the decoders that it brings would be loaded before the program starts.
struct ImageLibrary {
    ZORVALA_LIBRARY_FUNCTIONS(ZORVALA_IMAGE_FUNCTIONS)

    /// Why the library cannot be used; empty when it can.
    std::string WhyNot;

    /// The library by its file name, loaded and its decoders started.
    static ImageLibrary Load(const char* name);

    /// The one library of the program, loaded by the first call, which the calls of other threads meanwhile wait
    /// for. It stays loaded to the end.
    static const ImageLibrary& Loaded();
};

}  // namespace Zorvala
