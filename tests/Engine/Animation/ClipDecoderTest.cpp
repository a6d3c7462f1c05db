#include "Engine/Animation/ClipDecoder.h"

#include <gtest/gtest.h>

#include "Base/Crypto.h"

namespace Zorvala {
namespace {

/// Four by two pixels: red, green and blue for 200 ms each.
std::string ThreeColours() {
    return *Crypto::FromBase64(
        "UklGRrQAAABXRUJQVlA4WAoAAAACAAAAAwAAAQAAQU5JTQYAAAAAAAAAAABBTk1GKAAAAAAAAAAAAAMAAAEAAMgAAAJWUDhMDwAAAC8DQAAABx"
        "D9j/4HIqL/AQBBTk1GKAAAAAAAAAAAAAMAAAEAAMgAAABWUDhMDwAAAC8DQAAAB9D/iP4HIqL/"
        "AQBBTk1GKAAAAAAAAAAAAAMAAAEAAMgAAABWUDhMDwAAAC8DQAAABxDR//4HIqL/AQA=");
}

TEST(ClipDecoderTest, GivesEachFrameOnceAndCatchesUp) {
    const auto clip = ClipDecoder::Open(ThreeColours());
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Seconds(), 0.6f);
    EXPECT_EQ(clip->AdvanceTo(0)->At(3, 1)[0], 255);
    EXPECT_FALSE(clip->AdvanceTo(0.1f));
    EXPECT_EQ(clip->AdvanceTo(0.5f)->At(3, 1)[2], 255);
    EXPECT_FALSE(clip->AdvanceTo(9));
}

TEST(ClipDecoderTest, RefusesADamagedFile) {
    EXPECT_FALSE(ClipDecoder::Open(""));
    EXPECT_FALSE(ClipDecoder::Open(ThreeColours().substr(0, 90)));
}

}  // namespace
}  // namespace Zorvala
