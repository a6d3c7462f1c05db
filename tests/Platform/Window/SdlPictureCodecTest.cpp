/*
 * Encodes and decodes small pictures to check that PNG is exact and JPEG close, and that unusable
 * bytes give no picture.
 */
#include "Platform/Window/SdlPictureCodec.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Zorvala {
namespace {

TEST(SdlPictureCodecTest, ReadsBackWhatItWrites) {
    const SdlPictureCodec codec;
    Picture picture(5, 3);
    // Counting up from 100 makes neighbouring elements differ, so swapped rows or columns would
    // show.
    std::iota(picture.Pixels.begin(), picture.Pixels.end(), 100);
    EXPECT_EQ(codec.Decode(codec.EncodePng(picture)).value().Pixels, picture.Pixels);

    const Picture photo = codec.Decode(codec.EncodeJpeg(picture, 95)).value();
    EXPECT_EQ(photo.Width, 5);
    // JPEG loses detail, so one channel of the last pixel may be off by up to 8.
    EXPECT_NEAR(photo.At(4, 2)[0], picture.At(4, 2)[0], 8);
}

TEST(SdlPictureCodecTest, RefusesDamagedForeignAndHugePictures) {
    const SdlPictureCodec codec;
    // A single pixel over the limit in width and only one pixel high, so the side length alone is
    // at fault, not the area.
    const Picture huge(PictureCodec::kMaxSide + 1, 1);
    for (const std::string& bytes : {std::string(), std::string("P1 1 1 1"), codec.EncodePng({8, 8}).substr(0, 40),
                                     codec.EncodePng(huge), codec.EncodeJpeg(huge, 50)}) {
        EXPECT_FALSE(codec.Decode(bytes)) << bytes.size();
    }
}

}  // namespace
}  // namespace Zorvala
