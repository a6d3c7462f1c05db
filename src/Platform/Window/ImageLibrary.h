#pragma once

#include <SDL_image.h>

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
struct ImageLibrary : LibraryTable<ImageLibrary> {
    static constexpr const char* kFile = "libSDL2_image-2.0.so.0";

    ZORVALA_LIBRARY_FUNCTIONS(ZORVALA_IMAGE_FUNCTIONS)

    /// The decoders would otherwise start themselves on first use, which is not safe on several threads.
    void Start() const { Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); }
};

}  // namespace Zorvala
