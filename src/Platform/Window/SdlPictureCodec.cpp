/*
 * Turns pictures into PNG or JPEG bytes and back through SDL_image. Every operation first asks
 * `Library` for the function table and gives an empty result when it cannot be used. Both encoders
 * go through `Encode`, which wraps the pixels in a surface and lets the library write into a
 * string. Decoding runs the other way: bytes to surface, surface to RGBA, then row by row into a
 * picture.
 */
#include "Platform/Window/SdlPictureCodec.h"

#include <cstring>
#include <memory>

#include "Base/Log.h"
#include "Platform/Window/ImageLibrary.h"

namespace Zorvala {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A stream that only appends to a string.
SDL_RWops Appender(std::string& bytes) {
    SDL_RWops stream{};
    // The stream only points at the string, which must therefore outlive it.
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // Counts items, not bytes: 3 items of 4 bytes append 12 bytes and return 3.
        return count;
    };
    return stream;
}

template <class Save>
std::string Encode(const Picture& picture, Save save) {
    if (picture.Channels != Picture::kRgba || picture.Pixels.empty()) {
        return {};
    }
    auto* pixels = const_cast<std::uint8_t*>(picture.Pixels.data());
    // The surface borrows the pixels without copying them, so the picture has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Width, picture.Height, 32,
                                                             picture.Width * Picture::kRgba, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream = Appender(bytes);
    // A save that fails midway may have written some bytes; they are dropped, so an empty string
    // is the one sign of failure.
    return surface && save(surface.get(), &stream) == 0 ? bytes : std::string();
}

}  // namespace

const ImageLibrary* SdlPictureCodec::Library() const {
    const ImageLibrary& library = _library != nullptr ? *_library : ImageLibrary::Loaded();
    if (library.WhyNot.empty()) return &library;
    std::call_once(_toldWhyNot, [&] { Log::Error("No picture can be read or written. " + library.WhyNot); });
    return nullptr;
}

std::string SdlPictureCodec::EncodePng(const Picture& picture) const {
    const ImageLibrary* image = Library();
    if (image == nullptr) return {};
    // The 0 tells the library not to close the stream, which lives on the stack of `Encode` and
    // has no close function.
    return Encode(picture, [image](SDL_Surface* surface, SDL_RWops* out) { return image->SavePng(surface, out, 0); });
}

std::string SdlPictureCodec::EncodeJpeg(const Picture& picture, int quality) const {
    const ImageLibrary* image = Library();
    if (image == nullptr) return {};
    return Encode(picture, [image, quality](SDL_Surface* surface, SDL_RWops* out) {
        return image->SaveJpeg(surface, out, 0, quality);
    });
}

std::optional<Picture> SdlPictureCodec::DecodeChecked(std::string_view bytes) const {
    const ImageLibrary* image = Library();
    if (image == nullptr) return std::nullopt;
    Surface surface(image->Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before `reset` frees the old surface. If it fails, the surface
        // becomes null and the next check catches it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Picture picture(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied by rows because the surface may pad them: a picture 3 wide takes 12 bytes a row,
    // whatever the pitch.
    for (int y = 0; y < picture.Height; ++y, row += surface->pitch) {
        std::memcpy(picture.At(0, y), row, static_cast<std::size_t>(picture.Width) * Picture::kRgba);
    }
    return picture;
}

}  // namespace Zorvala
