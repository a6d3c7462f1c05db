#include "Platform/Window/ImageLibrary.h"

namespace Zorvala {

ImageLibrary ImageLibrary::Load(const char* name) {
    SharedLibrary library(name);
    ImageLibrary image;
    image.BindAll(library);
    image.WhyNot = library.WhyNot();
    // The decoders would otherwise start themselves on first use, which is not safe on several threads.
    if (image.WhyNot.empty()) image.Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    return image;
}

const ImageLibrary& ImageLibrary::Loaded() {
    static const ImageLibrary library = Load("libSDL2_image-2.0.so.0");
    return library;
}

}  // namespace Zorvala
