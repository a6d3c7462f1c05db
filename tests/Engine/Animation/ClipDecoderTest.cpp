/*
 * Checks that ClipDecoder hands out each frame once, whether the caller waits for it or polls.
 * AdvanceTo takes the clip's time and a flag to wait, and gives a picture only when there is a new
 * one. Pixels are told apart by their channels, 0 for red and 2 for blue.
 */
#include "Engine/Animation/ClipDecoder.h"

#include <gtest/gtest.h>

#include <thread>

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

/// The first frame given without waiting, on whichever call it comes.
std::optional<Picture> NextFrame(ClipDecoder& clip, float seconds) {
    // Polls with a limit, so that a decoder which never delivers fails the test instead of hanging
    // it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (auto frame = clip.AdvanceTo(seconds, false)) return frame;
    }
    return std::nullopt;
}

TEST(ClipDecoderTest, GivesEachFrameOnceAndCatchesUp) {
    const auto clip = ClipDecoder::Open(ThreeColours());
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Seconds(), 0.6f);
    EXPECT_EQ(clip->AdvanceTo(0, true)->At(3, 1)[0], 255);
    // Still within the first 200 ms, whose frame has already been given.
    EXPECT_FALSE(clip->AdvanceTo(0.1f, true));
    // Half a second falls in the third frame, from 0.4 to 0.6, so the green one is skipped rather
    // than given late.
    EXPECT_EQ(clip->AdvanceTo(0.5f, true)->At(3, 1)[2], 255);
    // Past the end the last frame stays current, and it has been given.
    EXPECT_FALSE(clip->AdvanceTo(9, true));
}

TEST(ClipDecoderTest, DecodesOnAnotherThreadWhenNotWaitedFor) {
    const auto clip = ClipDecoder::Open(ThreeColours());
    ASSERT_TRUE(clip);
    // Without waiting, the first call comes back empty-handed and only sets the decoding going.
    EXPECT_FALSE(clip->AdvanceTo(0, false));
    EXPECT_EQ(NextFrame(*clip, 0)->At(3, 1)[0], 255);
    EXPECT_FALSE(clip->AdvanceTo(0.1f, false));
    EXPECT_EQ(NextFrame(*clip, 0.5f)->At(3, 1)[2], 255);
    // Destroyed while a frame is on its way.
    EXPECT_FALSE(ClipDecoder::Open(ThreeColours())->AdvanceTo(0, false));
}

TEST(ClipDecoderTest, RefusesADamagedFile) {
    EXPECT_FALSE(ClipDecoder::Open(""));
    // A file cut short is refused on opening, not when its missing frames are reached.
    EXPECT_FALSE(ClipDecoder::Open(ThreeColours().substr(0, 90)));
}

}  // namespace
}  // namespace Zorvala
