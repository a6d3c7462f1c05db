/*
 * Checks small interface helpers: shrinking pictures, flip-book images, centring a scrolled row,
 * fitting one rectangle onto another and telling taps apart. Apart from the picture test, each
 * opens a layout text, fetches the helper by its id and lets time or a tap act on it.
 */
#include "Engine/Ui/Image.h"
#include "Game/Util/HorizontalScrollCenter.h"
#include "Game/Util/ScreenTapDetector.h"
#include "Game/Util/TextureResizer.h"
#include "Game/Util/UiRectUtil.h"
#include "Game/Util/UiSpriteSequenceAnimation.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

using UiUtilitiesTest = TouchTest;

TEST(TextureResizer, KeepsTheShapeAndAtLeastOnePixel) {
    // The last three fall halfway, at 87.5, 358.5 and 2.5, where a ratio in single precision would drift either way.
    const struct {
        int Width, Height, FittedWidth, FittedHeight;
    } cases[] = {{1000, 500, 400, 200}, {500, 1000, 150, 300}, {500, 450, 333, 300}, {30, 30, 30, 30},
                 {2000, 1, 400, 1},     {416, 91, 400, 88},    {478, 400, 358, 300}, {3, 360, 2, 300}};
    // The smaller of 400/width and 300/height scales both sides but never enlarges, so 30 by 30 is
    // kept. Halves go to the even number: 87.5 to 88, 358.5 to 358 and 2.5 to 2. 2000 by 1 would
    // shrink to a height of 0.2, hence the minimum of one pixel.
    for (const auto& c : cases) {
        Picture source(c.Width, c.Height);
        std::ranges::fill(source.Pixels, 200);
        const Picture fitted = TextureResizer::FitTexture(source, 400, 300);
        EXPECT_EQ(std::pair(fitted.Width, fitted.Height), std::pair(c.FittedWidth, c.FittedHeight));
        EXPECT_EQ(fitted.Pixels.back(), 200);
    }
}

TEST_F(UiUtilitiesTest, AFlipBookLoopsAfterItsIntroOrHidesAtItsEnd) {
    Open(R"(<Image id="book"><With.UiSpriteSequenceAnimation frameRate="0.1" loopIndex="1"
                                sprites="icon_gem_1 icon_gem_2 icon_gem_3"/></Image>)");
    const auto book = Get<UiSpriteSequenceAnimation>("book");
    book->Play(true);
    // Half a frame in, so that each sample falls in the middle of a 0.1 s frame.
    Seconds(0.05f);
    std::string frames;
    for (int i = 0; i < 6; ++i, Seconds(0.1f)) frames += book->Image->Sprite()->Address.back();
    EXPECT_EQ(frames, "123232");

    book->Play();
    // Three frames take 0.3 s, after which the image is switched off.
    Seconds(0.35f);
    EXPECT_FALSE(book->Image->IsEnabled());
}

TEST_F(UiUtilitiesTest, CentringStopsAtTheEndsOfTheRow) {
    Open(R"(<Scroll id="row" horizontal="true" anchor="center" size="300" padding="0" spacing="0">
              <With.HorizontalScrollCenter/>
              <For i="1 2 3 4 5 6 7"><Node id="item$i" size="100"/></For>
            </Scroll>)");
    const auto centre = Get<HorizontalScrollCenter>("row");
    // Seven items of 100 in a view of 300 leave 400 to scroll. Centring item1 would need -100,
    // which is held at 0; item4 needs 350 - 150 = 200, halfway.
    EXPECT_EQ(centre->GetTargetNormalized(NodeOf("item1")), 0);
    centre->CenterOn(NodeOf("item7"));
    Frames(3);
    // Replaces the move to item7, which has had three frames.
    centre->CenterOn(NodeOf("item4"));
    Seconds(0.5f);
    EXPECT_NEAR(RectOf("item4").Center().X, 0, 0.01f);
}

TEST_F(UiUtilitiesTest, OneRectangleIsFittedOntoAnotherAcrossTheTree) {
    Open(R"(<Node pos="100 50" scale="2"><Node id="source" anchor="top-left" size="60 40"/></Node>
            <Node size="500" pos="-30 0" scale="0.5"><Node id="target" anchor="fill"/></Node>)");
    // The source measures 120 by 80 after its parent's scale of 2; under a scale of 0.5 the target
    // needs 240 by 160 of its own.
    UiRectUtil::FitTo(NodeOf("target"), NodeOf("source"));
    EXPECT_EQ(RectOf("target"), RectOf("source"));
}

TEST_F(UiUtilitiesTest, EveryTapIsOnTheInterfaceOrOnTheBackground) {
    Open(R"(<ScreenTapDetector id="detector"/><Image color="#000" size="100"/>)");
    const auto detector = Get<ScreenTapDetector>("detector");
    std::string taps;
    detector->OnUiTap.Add([&] { taps += "ui "; });
    detector->OnBackgroundTap.Add([&] { taps += "background "; });
    detector->OnAllTap.Add([&] { taps += "all "; });
    Tap(Vec2{0, 0});
    // The image reaches 50 units from the centre, so this tap misses it.
    Tap(Vec2{0, 300});
    EXPECT_EQ(taps, "ui all background all ");
}

}  // namespace
}  // namespace Zorvala
