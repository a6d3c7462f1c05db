/*
 * A Base64 PNG is decoded into RGBA pixels, the transparent ones are removed, and one pass over
 * the rest gathers hue, saturation, brightness and change. The proportions come from the image's
 * own width and height, transparent parts included.
 */
#include "Backend/Fusion/Picture.h"

#include <png.h>

#include "Backend/Refusal.h"
#include "Base/Crypto.h"
#include "Base/ScopeGuard.h"

namespace Zorvala::Backend {
namespace {

constexpr unsigned kMaxSide = 1024;
constexpr int kHueSteps = 24;
constexpr const char* kUnreadable = "The picture cannot be read.";

struct Pixel {
    uint8_t Red, Green, Blue, Alpha;

    int Max() const { return std::max({Red, Green, Blue}); }
    int Chroma() const { return Max() - std::min({Red, Green, Blue}); }

    int HueStep() const {
        const double turns = std::atan2(std::sqrt(3.0) * (Green - Blue), 2.0 * Red - Green - Blue) / (2 * M_PI);
        // Adding a whole turn keeps the number positive before the remainder is taken. Pure blue
        // lies at -1/3 of a turn, so (-1/3 + 1) * 24 gives step 16.
        return static_cast<int>(std::lround((turns + 1) * kHueSteps)) % kHueSteps;
    }
};

std::vector<Pixel> Decode(const std::string& bytes, png_image& image) {
    Require(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), kUnreadable);
    const ScopeGuard release([&] { png_image_free(&image); });
    // The header alone gives the size, so this check comes before the pixels are allocated: at
    // most 1024 * 1024 * 4 bytes.
    Require(image.width <= kMaxSide && image.height <= kMaxSide, "The picture is too large.");

    image.format = PNG_FORMAT_RGBA;
    std::vector<Pixel> pixels(size_t{image.width} * image.height);
    Require(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), kUnreadable);
    std::erase_if(pixels, [](const Pixel& pixel) { return pixel.Alpha < 128; });
    Require(!pixels.empty(), "The picture is empty.");
    return pixels;
}

}  // namespace

Picture Picture::Measure(std::string_view base64Png) {
    const std::optional<std::string> bytes = Crypto::FromBase64(base64Png);
    Require(bytes.has_value(), kUnreadable);
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::vector<Pixel> pixels = Decode(*bytes, image);

    std::array<int64_t, kHueSteps> chromaByHue{};
    double saturation = 0, brightness = 0, change = 0;
    int previous = pixels.front().Max();
    for (const Pixel& pixel : pixels) {
        // Weighted by chroma, so that one pixel of chroma 200 outweighs ten of chroma 10, and
        // greys add nothing.
        chromaByHue[pixel.HueStep()] += pixel.Chroma();
        // The floor of 1 avoids a division by zero for black.
        saturation += pixel.Chroma() / std::max(1.0, double(pixel.Max()));
        brightness += pixel.Max() / 255.0;
        change += std::abs(pixel.Max() - std::exchange(previous, pixel.Max())) / 255.0;
    }

    const auto count = static_cast<double>(pixels.size());
    return {.Hue = static_cast<float>(std::ranges::max_element(chromaByHue) - chromaByHue.begin()) / kHueSteps,
            .Saturation = static_cast<float>(saturation / count),
            .Brightness = static_cast<float>(brightness / count),
            .Busyness = static_cast<float>(change / count),
            .Wideness = static_cast<float>(image.width) / static_cast<float>(image.width + image.height)};
}

}  // namespace Zorvala::Backend
