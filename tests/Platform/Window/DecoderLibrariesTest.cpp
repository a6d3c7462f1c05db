/*
 * Loads the picture and font libraries at run time, once as installed and once under a name that
 * does not exist. The codec and the rasterizer are handed the absent library and must answer with
 * empty results and a single logged reason, without throwing.
 */
#include <gmock/gmock.h>

#include "Base/Files.h"
#include "Base/LogCapture.h"
#include "Platform/Window/Display.h"
#include "Platform/Window/FontLibrary.h"
#include "Platform/Window/ImageLibrary.h"
#include "Platform/Window/SdlGlyphRasterizer.h"
#include "Platform/Window/SdlPictureCodec.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kAbsent = "libzorvala-absent.so.1";

std::string ShippedFont() {
    return Files::Read(Display::ShippedAssets() / "fonts" / "DejaVuSans-Bold.ttf").value();
}

TEST(DecoderLibrariesTest, ThePictureAndFontLibrariesAreLoadedWhileTheProgramRunsAndDrawText) {
    // The reasons are compared first, so a library that failed to load is named before the checks
    // that depend on it.
    EXPECT_EQ(ImageLibrary::Loaded().WhyNot, "");
    EXPECT_EQ(FontLibrary::Loaded().WhyNot, "");
    const std::unique_ptr<Typeface> typeface = SdlGlyphRasterizer().Open(ShippedFont(), 32);
    ASSERT_NE(typeface, nullptr);
    EXPECT_GT(typeface->Advance(U'W').value_or(0), 0);
    EXPECT_GT(typeface->Rasterize(U'W').Coverage.Width, 0);
}

TEST(DecoderLibrariesTest, WithoutItsLibraryTheCodecFailsEachPictureAndSaysWhichOnce) {
    // Encoded with the default codec, so the bytes are good and only the absent library can make
    // the decoding fail.
    const std::string png = SdlPictureCodec().EncodePng(Picture(2, 2));
    ASSERT_FALSE(png.empty());
    // Capturing starts before Load, so an error logged while loading would be counted too.
    LogCapture log;
    const ImageLibrary absent = ImageLibrary::Load(kAbsent);
    const SdlPictureCodec codec(absent);
    EXPECT_FALSE(codec.Decode(png));
    EXPECT_EQ(codec.EncodePng(Picture(2, 2)), "");
    EXPECT_EQ(codec.EncodeJpeg(Picture(2, 2), 90), "");
    // ElementsAre with one matcher demands exactly one error, although three calls failed.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("The library libzorvala-absent.so.1 cannot be loaded: ")));
}

TEST(DecoderLibrariesTest, WithoutItsLibraryTheRasterizerOpensNoFontAndSaysWhichOnce) {
    LogCapture log;
    const FontLibrary absent = FontLibrary::Load(kAbsent);
    SdlGlyphRasterizer rasterizer(absent);
    EXPECT_EQ(rasterizer.Open(ShippedFont(), 32), nullptr);
    // The second failure, at another size, must add nothing to the log.
    EXPECT_EQ(rasterizer.Open(ShippedFont(), 16), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("The library libzorvala-absent.so.1 cannot be loaded: ")));
}

}  // namespace
}  // namespace Zorvala
