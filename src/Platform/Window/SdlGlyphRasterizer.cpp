/*
 * Opens fonts through SDL_ttf and measures and draws their characters. `Open` picks the library
 * and returns a typeface only if the font could be read. To rasterise, the typeface has the
 * library draw one character on a surface as high as a line, and `Trim` cuts that down to the
 * inked box, placed relative to the pen and the baseline. Each typeface owns the bytes of its font
 * file, because the open font keeps reading from them.
 */
#include "Platform/Window/SdlGlyphRasterizer.h"

#include <algorithm>
#include <array>

#include "Base/Log.h"
#include "Platform/Window/FontLibrary.h"

namespace Zorvala {
namespace {

/// Cuts the glyph out of the line-high surface that it was drawn on.
GlyphBitmap Trim(const SDL_Surface& surface, int penX, int baseline) {
    // One byte per pixel, 0 where there is no ink. Rows are `pitch` bytes apart, which can be more
    // than the width.
    const auto coverageAt = [&](int x, int y) {
        return static_cast<const Uint8*>(surface.pixels)[y * surface.pitch + x];
    };
    // The box starts inside out, so a surface without ink, such as that of a space, still has
    // `right` at 0 and is caught by the check below.
    int left = surface.w;
    int top = surface.h;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverageAt(x, y) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    if (right <= left) {
        return {};
    }
    // `right` and `bottom` lie one past the ink. Ink in columns 3 to 7 and rows 10 to 19, with the
    // pen at 1 and the baseline at 18, gives a 5 by 10 bitmap that starts 2 right of the pen and 8
    // above the baseline.
    GlyphBitmap bitmap{Picture(right - left, bottom - top, Picture::kAlphaOnly), left - penX, baseline - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            *bitmap.Coverage.At(x - left, y - top) = coverageAt(x, y);
        }
    }
    return bitmap;
}

class SdlTypeface final : public Typeface {
public:
    SdlTypeface(const FontLibrary& ttf, std::string fontFile, int pixelsPerEm) : _ttf(ttf), _file(std::move(fontFile)) {
        // SDL_ttf counts its starts, so each typeface pairs this with the `Quit` in its destructor
        // and leaves other open typefaces working.
        _ttf.Init();
        // Opened from the member, as the parameter has been moved from. The 1 hands the reader
        // over to the library, which closes it.
        _font = _ttf.OpenFont(SDL_RWFromConstMem(_file.data(), static_cast<int>(_file.size())), 1, pixelsPerEm);
        if (_font != nullptr) {
            _ttf.SetHinting(_font, TTF_HINTING_NONE);
        }
    }

    ~SdlTypeface() override {
        _ttf.CloseFont(_font);
        _ttf.Quit();
    }

    // A copy would close the same font a second time.
    SdlTypeface(const SdlTypeface&) = delete;
    SdlTypeface& operator=(const SdlTypeface&) = delete;

    bool IsOpen() const { return _font != nullptr; }

    std::optional<float> Advance(char32_t character) override {
        int advance = 0;
        if (_ttf.IsGlyphProvided(_font, character) == 0 ||
            _ttf.GlyphMetrics(_font, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
            return std::nullopt;
        }
        return static_cast<float>(advance);
    }

    // Only the shaper reads the kerning of an OpenType font, so the pair is measured with and without it.
    float Kerning(char32_t left, char32_t right) override {
        constexpr char32_t kLastLatin = 0x24F;
        // Pairs beyond this limit count as unkerned. It also keeps both characters within the 16
        // bits that `WidthOf` casts them to.
        if (left > kLastLatin || right > kLastLatin) {
            return 0;
        }
        // A pair 40 wide with kerning and 43 without gives -3, which moves the right character
        // closer.
        return static_cast<float>(WidthOf(left, right, true) - WidthOf(left, right, false));
    }

    GlyphBitmap Rasterize(char32_t character) override {
        int minX = 0;
        int maxY = 0;
        _ttf.GlyphMetrics(_font, character, &minX, nullptr, nullptr, &maxY, nullptr);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            _ttf.RenderGlyphShaded(_font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        // Ink that reaches left of the pen shifts the pen into the surface: with `minX` at -2 the
        // pen is at column 2, and ink from column 0 gets the offset -2. A glyph taller than the
        // font's ascent lowers the baseline in the same way.
        return surface ? Trim(*surface, std::max(-minX, 0), std::max(_ttf.Ascent(_font), maxY)) : GlyphBitmap{};
    }

private:
    int WidthOf(char32_t left, char32_t right, bool kerned) {
        const std::array<Uint16, 3> pair{static_cast<Uint16>(left), static_cast<Uint16>(right), 0};
        int width = 0;
        // Set on every call, since the font keeps the setting from the previous measurement.
        _ttf.SetKerning(_font, kerned ? 1 : 0);
        _ttf.SizeOfText(_font, pair.data(), &width, nullptr);
        return width;
    }

    const FontLibrary& _ttf;
    std::string _file;
    TTF_Font* _font = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> SdlGlyphRasterizer::Open(std::string fontFile, int pixelsPerEm) {
    const FontLibrary& ttf = _library != nullptr ? *_library : FontLibrary::Loaded();
    if (!ttf.WhyNot.empty()) {
        std::call_once(_toldWhyNot, [&] { Log::Error("No text can be drawn. " + ttf.WhyNot); });
        return nullptr;
    }
    auto typeface = std::make_unique<SdlTypeface>(ttf, std::move(fontFile), pixelsPerEm);
    return typeface->IsOpen() ? std::move(typeface) : nullptr;
}

}  // namespace Zorvala
