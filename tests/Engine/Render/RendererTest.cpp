/*
 * Draws small XML layouts and compares single pixels of the resulting shot with expected colours.
 * Build instantiates XML directly, as for cameras and world nodes, while the inherited Show puts
 * up a canvas. `_shot` holds the last picture taken, so a test has to call Shoot after a change
 * before ExpectColor can see it. Later tests look behind the pixels, at the draw list, the
 * lifetime of atlases and the mapping between window, canvas and world.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DecodeQueue.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"
#include "Engine/Ui/Image.h"
#include "Support/BusyDecodeQueue.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class RendererTest : public DisplayTest {
protected:
    // The black background makes a pixel that nothing covers read 0, which is how the tests tell
    // that something was not drawn.
    RendererTest() { Build(R"(<Camera projection="ui" background="#000000"/>)"); }

    static Ref<Node> Build(const std::string& xml) { return World::Get<Layouts>().InstantiateText(xml); }

    void Shoot() { _shot = World::Get<Renderer>().TakeShot(); }

    /// `point` is in design units from the middle of the screen.
    void ExpectColor(Vec2 point, uint32_t rgb) {
        // The shot is 540 by 960 pixels with rows running down, and a pixel spans two design
        // units: the point (0, 390) is read at column 270, row 480 - 195 = 285.
        const uint8_t* pixel = _shot.At(270 + RoundToInt(point.X / 2), 480 - RoundToInt(point.Y / 2));
        for (int channel = 0; channel < 3; ++channel) {
            // The shift binds tighter than the mask. The margin of 4 absorbs rounding, as where an
            // alpha of 0.25 makes 63.75 and the sample says 64.
            EXPECT_NEAR(pixel[channel], rgb >> (16 - 8 * channel) & 255, 4) << "at " << point.X << ", " << point.Y;
        }
    }

    Picture _shot;
};

TEST_F(RendererTest, DrawsEachKindOfImage) {
    struct Case {
        std::string Layout;
        std::vector<std::pair<Vec2, uint32_t>> Samples;
    };
    const std::string red = R"(<Image color="#FF0000" size="400" )";
    // The image spans -200 to 200, so a fill of 0.25 ends at x = -100, between the samples at -110
    // and -90. Round fills start at the top, so three quarters clockwise leave the upper left
    // empty. Grey turns red into its luminance, 0.299 * 255 = 76 = 0x4C, and nested alphas
    // multiply to 0.25, or 0x40. The bottom fade of 200 gives half at -100 and 4 / 200 of 255,
    // about 5, at -196.
    const Case cases[] = {
        {red + R"(pos="0 200"/>)", {{{0, 390}, kRed}, {{0, -10}, kBlack}}},
        {red + R"(fillAmount="0.25"/>)", {{{-110, 0}, kRed}, {{-90, 0}, kBlack}}},
        {red + R"(fill="clockwise" fillAmount="0.75"/>)", {{{9, 90}, kRed}, {{-90, -9}, kRed}, {{-90, 90}, kBlack}}},
        {red + R"(fill="counter-clockwise" fillAmount="0.25"/>)", {{{-90, 90}, kRed}, {{90, 90}, kBlack}}},
        {red + R"(fill="clockwise" fillAmount="0"/>)", {{{2, 90}, kBlack}}},
        {red + R"(hue="120"/>)", {{{}, kGreen}}},
        {red + R"(flash="1"/>)", {{{}, kWhite}}},
        {red + R"(radius="200"/>)", {{{}, kRed}, {{180, 180}, kBlack}}},
        {red + R"(><Image color="#0000FF" size="99" additive="true"/></Image>)", {{{}, 0xFF00FF}}},
        {R"(<CanvasGroup grey="1">)" + red + "/></CanvasGroup>", {{{}, 0x4C4C4C}}},
        {R"(<CanvasGroup alpha="0.5">)" + red + R"(alpha="0.5"/></CanvasGroup>)", {{{}, 0x400000}}},
        {R"(<Clip size="200" pos="0 100">)" + red + "/></Clip>", {{{0, 190}, kRed}, {{0, 210}, kBlack}}},
        {R"(<Clip size="400" fade="0 0 0 200">)" + red + "/></Clip>",
         {{{0, 190}, kRed}, {{0, -100}, 0x800000}, {{0, -196}, 0x050000}, {{-196, 100}, kRed}}},
        {red + R"(><With.CutOutMask target="#t"/><Node id="t" size="99"/></Image>)", {{{}, kBlack}, {{190, 9}, kRed}}},
        {R"(<Image size="400"/>)", {{{}, kBlack}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Layout);
        const Ref<Node> canvas = Show(each.Layout);
        Shoot();
        for (const auto& [point, rgb] : each.Samples) ExpectColor(point, rgb);
        // Left in place, this image would show through the next case's black samples.
        canvas->Destroy();
    }
}

TEST_F(RendererTest, MeltsAPictureIntoFlatLightAndWashesItEvenly) {
    const auto image = Show(R"(<Image sprite="white" color="#FF0000" size="400"/>)")->GetComponentInChildren<Image>();
    // The wash and the melt are flat: no stripes or blocks, so any two points agree.
    const std::vector<Vec2> points{{0, 0}, {0, 12}, {0, 30}, {-150, 150}, {150, -150}};
    const auto expectEverywhere = [&](uint32_t rgb) {
        Shoot();
        for (const Vec2 point : points) ExpectColor(point, rgb);
    };
    image->Material().HologramBlend = 1;
    expectEverywhere(0x73F2FF);

    // Clears the hologram wash, so that the melt is judged alone.
    image->Material() = {};
    image->Material().PixelateSize = Material::kMelted;
    expectEverywhere(kWhite);
    // Halfway to melted is halfway from red to white: green and blue rise to about 128 while red
    // stays at 255.
    image->Material().PixelateSize = (Material::kUnpixelated + Material::kMelted) / 2;
    expectEverywhere(0xFF8080);
}

TEST_F(RendererTest, ShowsARunTimePictureUprightAndHitsOnlyItsOpaquePart) {
    Picture picture(64, 64);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) picture.At(x, y)[1] = picture.At(x, y)[3] = 255;
    }
    const auto image = Show(R"(<Image size="400" alphaHitThreshold="0.5"/>)")->GetComponentInChildren<Image>();
    image->SetSprite(Sprite::FromPicture(picture));
    Shoot();
    ExpectColor({-100, 100}, kGreen);
    ExpectColor({-100, -100}, kBlack);

    image->FlipX = true;
    Shoot();
    ExpectColor({100, 100}, kGreen);

    // The circle's radius is 200 here, so (190, 190), about 269 from the middle, is inside the
    // square but on clear texels.
    image->SetSprite("circle");
    EXPECT_TRUE(image->Contains({150, 0}));
    EXPECT_FALSE(image->Contains({190, 190}));
}

// A backdrop covers the whole screen behind everything while its node is active, and going away it takes down only
// its own picture, not one that a scene loaded since has put up.
TEST_F(RendererTest, ABackdropCoversTheScreenBehindTheCanvasesWhileItIsActive) {
    Renderer& renderer = World::Get<Renderer>();
    const Ref<Node> backdrop = Build(R"(<Node><With.Backdrop sprite="white"/></Node>)");
    Show(R"(<Image color="#0000FF" size="40"/>)");
    Shoot();
    ExpectColor({0, 0}, kBlue);
    ExpectColor({0, 400}, kWhite);

    backdrop->SetActive(false);
    EXPECT_FALSE(renderer.Backdrop());
    Shoot();
    ExpectColor({0, 400}, kBlack);

    backdrop->SetActive(true);
    const Ref<Sprite> other = Sprite::FromPicture(Picture(4, 4));
    // Put up while the component is still active, so that its Destroy meets a picture that is not
    // its own and has to leave it.
    renderer.SetBackdrop(other);
    backdrop->Destroy();
    EXPECT_EQ(renderer.Backdrop(), other);
}

TEST_F(RendererTest, SortsTheWorldByDistanceAndDrawsCanvasesOverIt) {
    // Red comes after green in the layout yet must lie behind it, being 15 from the camera against
    // 10. It still looks 4 * 10 / 15, about 2.7 times, as large, so it shows around green's edge.
    // The white images must not be drawn at all: one is behind the camera, and the other, 5 in
    // front of it, would cover every sample if its layer were drawn.
    const Ref<Node> world = Build(R"(
        <Node>
          <Camera pos="0 0 -10" depth="-1" background="#000000"/>
          <Image color="#00FF00" size="2"/>
          <Image color="#FF0000" size="8" pos="0 0 5"/>
          <Image color="#FFFFFF" size="8" pos="0 0 -20"/>
          <Image color="#FFFFFF" size="8" pos="0 0 -5"><With.Sorting layer="Other"/></Image>
        </Node>)");
    Show(R"(<Image color="#0000FF" size="40"/>)");
    Shoot();
    ExpectColor({0, 0}, kBlue);
    ExpectColor({0, 150}, kGreen);
    ExpectColor({0, 180}, kRed);
    ExpectColor({0, 460}, kBlack);

    const Ref<Camera> camera = Camera::Main();
    camera->GetNode()->SetEulerAngles({20, 10, 0});
    const Vec2 screen = camera->WorldToScreen(camera->ScreenToWorld({100, 1500}, 7));
    EXPECT_LT((screen - Vec2{100, 1500}).Length(), 0.1f);
}

TEST_F(RendererTest, BatchesSpritesWithTheirTextAndSkipsWhatIsOffScreen) {
    const std::string button = R"(<Image sprite="button_go" size="200 99"><Text text="Roll"/></Image>)";
    Show(button + button + button);
    const DrawList& list = World::Get<Renderer>().BuildDrawList();
    // Copied before the next build, so the comparison holds even if `list` refers to storage that
    // is filled again.
    const size_t vertices = list.Vertices().size();
    EXPECT_EQ(list.Batches().size(), 1u);

    Show(R"(<Node pos="0 5000">)" + button + "</Node>");
    EXPECT_EQ(World::Get<Renderer>().BuildDrawList().Vertices().size(), vertices);
}

TEST_F(RendererTest, FreesAnAtlasSomeTimeAfterItsLastSpriteOrAtOnceIfItIsNotToBeShownAgain) {
    Ref<Node> canvas = Show(R"(<Image sprite="button_go"/><Image sprite="splash_backdrop" size="40"/>)");
    // Gives out weak pointers, since a strong one kept by the test would itself hold the atlas and
    // it would never expire.
    const auto atlasOf = [&](int i) -> std::weak_ptr<Texture> {
        return canvas->GetComponentsInChildren<Image>()[i]->Sprite()->Texture;
    };
    const std::weak_ptr<Texture> atlas = atlasOf(0);
    const std::weak_ptr<Texture> shownOnce = atlasOf(1);
    ASSERT_NE(atlas.lock(), shownOnce.lock());
    Shoot();
    World::Get<Renderer>().LetGoWhenUnused(*shownOnce.lock());
    // Drops the test's own reference as well, so that the canvas can be freed along with the
    // sprites it holds.
    std::exchange(canvas, nullptr)->Destroy();
    Seconds(1);
    EXPECT_FALSE(World::Get<Assets>().IsLoaded("button_go"));
    EXPECT_FALSE(atlas.expired());
    EXPECT_TRUE(shownOnce.expired());
    Seconds(10);
    EXPECT_TRUE(atlas.expired());
}

TEST_F(RendererTest, LetsGoOfAnAtlasDecodedAheadThatIsNotDrawnAndDecodesItAgainToDrawIt) {
    World::Get<Assets>().SetDecodesAhead(true);
    const Ref<Sprite> hidden = World::Get<Assets>().LoadSprite("button_go");
    Texture& atlas = *hidden->Texture;
    // Reading the opacity decodes the picture at once, so the waits below are counted from here
    // and not from whenever a decoding thread gets to it.
    atlas.AlphaAt({});
    Seconds(2);
    EXPECT_TRUE(atlas.HoldsDecoded()) << "a page opening draws its pictures soon after loading them";
    // Four seconds in all, after which the undrawn pixels are gone. `hidden` still holds the
    // sprite, so the reference to its texture stays valid.
    Seconds(2);
    EXPECT_FALSE(atlas.HoldsDecoded());

    Show(R"(<Image sprite="button_go"/>)");
    Shoot();
    EXPECT_NE(atlas.Id(), 0u);
    Seconds(5);
    EXPECT_NE(atlas.Id(), 0u) << "what is drawn stays on the device";
}

TEST_F(RendererTest, DecodesAheadOnlyWhileNoPictureWaitsToBeDrawnAndKeepsOnlyTheOpacityOnceUploaded) {
    World::Get<Assets>().SetDecodesAhead(true);
    // Pictures that frames draw, still being decoded on every thread of the queue.
    BusyDecodeQueue busy(3, 2);

    // Loaded only after the queue is filled, as a free thread could otherwise start on it at the
    // frame's end.
    const Ref<Sprite> hidden = World::Get<Assets>().LoadSprite("button_go");
    Texture& atlas = *hidden->Texture;
    Frames(1);
    EXPECT_FALSE(atlas.IsDecodeStarted()) << "ahead of its drawing, behind what is drawn";
    Seconds(0.5f);
    busy.Release();
    Frames(2);
    EXPECT_FALSE(atlas.HoldsDecoded()) << "what waited that long belongs to a hidden view";

    Show(R"(<Image sprite="button_go"/>)");
    Shoot();
    EXPECT_NE(atlas.Id(), 0u);
    EXPECT_FALSE(atlas.HoldsDecoded()) << "uploaded, its pixels are let go";
    EXPECT_LT(atlas.AlphaAt({}), 0.5f) << "hit tests still see the clear corner of the atlas";
    EXPECT_GT(atlas.AlphaAt({476, 996}), 0.5f) << "and the middle of the button";
    // Asked again because AlphaAt could have answered by decoding the picture anew; it has to use
    // the opacity kept from the upload.
    EXPECT_FALSE(atlas.HoldsDecoded());

    const Ref<Sprite> shown = World::Get<Assets>().LoadSprite("cover_capsule");
    Frames(1);
    EXPECT_TRUE(shown->Texture->IsDecodeStarted()) << "with the queue free, decoding ahead starts at the frame's end";
}

TEST_F(RendererTest, CanvasGrowsWithATallWindowAndIsBoxedInAWideOne) {
    struct Case {
        int Width, Height;
        Vec2 Canvas;
        int Bar;
    };
    const Ref<Node> canvas = Show("");
    Screen& screen = World::Get<Screen>();
    // The canvas is at least 1920 high for its width of 1080. A window of 450 by 1000 has 2.4
    // units to a pixel, hence 2400. One of 1200 by 720 has 0.375 pixels to a unit, so the canvas
    // takes 405 of them and each bar (1200 - 405) / 2 = 397.5, cut to 397.
    for (const Case& each : {Case{540, 960, {1080, 1920}, 0}, Case{450, 1000, {1080, 2400}, 0},
                             Case{1000, 960, {1080, 1920}, 230}, Case{1200, 720, {1080, 1920}, 397}}) {
        screen.Resize(each.Width, each.Height);
        Frames(1);
        EXPECT_LT((canvas->Size() - each.Canvas).Length(), 0.01f) << each.Width;
        const Vec2 topLeft = screen.PixelToScreen({static_cast<float>(each.Bar), 0});
        EXPECT_LT((topLeft - Vec2{0, each.Canvas.Y}).Length(), 0.01f) << each.Width;
    }
}

TEST_F(RendererTest, ACameraKeepsTheDesignFrameWhereItsFrameSaysOnATallScreen) {
    const auto camera = Build(R"(<Camera projection="orthographic" frame="0.25"/>)")->GetComponent<Camera>();
    Screen& screen = World::Get<Screen>();
    screen.Resize(540, 960);
    EXPECT_LT((camera->WorldToScreen({}) - Vec2{540, 960}).Length(), 0.01f);
    // The screen is now 2400 points high, 480 more than the design. A frame of 0.25 puts a quarter
    // of that, 120, below the design frame, whose middle moves to 120 + 960 = 1080.
    screen.Resize(540, 1200);
    EXPECT_LT((camera->WorldToScreen({}) - Vec2{540, 1080}).Length(), 0.01f);
    EXPECT_LT(camera->ScreenToWorld({540, 1080}).Length(), 0.01f);
    // 1272 is 192 points above the middle and one world unit up, so the frame's 1920 points span
    // 10 units.
    EXPECT_LT((camera->ScreenToWorld({540, 1272}) - Vec3{0, 1, 0}).Length(), 0.01f);
    screen.Resize(540, 960);
}

}  // namespace
}  // namespace Zorvala
