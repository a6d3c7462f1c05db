#include "Engine/Assets/Assets.h"
#include "Engine/Render/DecodeQueue.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Ui/Image.h"
#include "Support/BusyDecodeQueue.h"
#include "Support/DisplayTest.h"
#include "Support/RecordingRenderDevice.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Zorvala {
namespace {

using Levels = RecordingRenderDevice::Levels;

/// The screen of the tests is half the design's size, so an atlas drawn at its own size is read from its full picture
/// and one drawn at under about 0.45 of it from its first halving or smaller.
class TextureDetailTest : public DisplayTest {
protected:
    TextureDetailTest() { World::Get<Layouts>().InstantiateText(R"(<Camera projection="ui" background="#000000"/>)"); }

    /// The button's sprite, stretched whole, at this share of its own size, turned by `degrees`.
    Ref<Image> ShowButton(float share, Vec2 at = {}, float degrees = 0) {
        const Ref<Image> image = Show(R"(<Image sprite="button_go" mode="stretch"/>)")->GetComponentInChildren<Image>();
        image->GetNode()->SetSize(image->Sprite()->Size * share);
        image->GetNode()->SetLocalPosition({at, 0});
        image->GetNode()->SetRotation(degrees);
        return image;
    }

    /// A device that keeps what is uploaded to it, drawn to as a window draws, every frame, or only for shots.
    static std::shared_ptr<RecordingRenderDevice> RecordUploads(bool asAWindow) {
        auto device = std::make_shared<RecordingRenderDevice>();
        World::Get<Renderer>().SetDevice(device);
        World::Get<Renderer>().SetDrawsEveryFrame(asAWindow);
        return device;
    }

    /// Runs frames, as a window does, until the test holds, however long the decoding threads take on a busy machine,
    /// for a minute at most.
    void FramesUntil(const std::function<bool()>& test) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!test() && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    /// The full chain of a picture of this size: it and three halvings.
    static Levels FullChain(Vec2 size) {
        Levels levels;
        for (int i = 0; i < 4; ++i) levels.emplace_back(static_cast<int>(size.X) >> i, static_cast<int>(size.Y) >> i);
        return levels;
    }
};

TEST_F(TextureDetailTest, UploadsOnlyTheHalvingsOfAnAtlasDrawnSmallAndTheFullChainOnceADrawReadsItsPicture) {
    const auto device = RecordUploads(false);
    const Ref<Image> image = ShowButton(0.4f);
    Texture& atlas = *image->Sprite()->Texture;
    World::Get<Renderer>().TakeShot();
    const Levels full = FullChain(atlas.Size());
    EXPECT_EQ(device->LevelsOf(atlas.Id()), Levels(full.begin() + 1, full.end()));
    EXPECT_FALSE(atlas.HoldsDecoded());
    EXPECT_EQ(atlas.Size(), Vec2(static_cast<float>(full[0].first), static_cast<float>(full[0].second)))
        << "sizes, and so texture coordinates, stay those of the full picture";
    EXPECT_GT(atlas.AlphaAt(image->Sprite()->TexelAt({0.5f, 0.5f})), 0.5f) << "hit tests see the button";
    EXPECT_LT(atlas.AlphaAt({}), 0.5f) << "and the clear corner of the atlas";

    const TextureId halvings = atlas.Id();
    image->GetNode()->SetSize(image->Sprite()->Size);
    World::Get<Renderer>().TakeShot();
    EXPECT_EQ(device->LevelsOf(atlas.Id()), full) << "a shot waits for the full chain";
    EXPECT_TRUE(device->LevelsOf(halvings).empty()) << "which takes the place of the halvings";

    image->GetNode()->SetSize(image->Sprite()->Size * 0.2f);
    World::Get<Renderer>().TakeShot();
    EXPECT_EQ(device->LevelsOf(atlas.Id()), full) << "once full, it stays full";
}

TEST_F(TextureDetailTest, DrawsTheHalvingsInAWindowUntilThePictureIsDecodedAgainInFull) {
    const auto device = RecordUploads(true);
    const Ref<Image> image = ShowButton(0.4f);
    Texture& atlas = *image->Sprite()->Texture;
    FramesUntil([&] { return atlas.Id() != 0; });
    const Levels halvings = device->LevelsOf(atlas.Id());
    ASSERT_EQ(halvings.size(), 3u);

    // Both threads of the queue are busy with other pictures.
    BusyDecodeQueue busy(2, 2);
    image->GetNode()->SetSize(image->Sprite()->Size);
    Frames(3);
    EXPECT_EQ(device->LevelsOf(atlas.Id()), halvings);

    busy.Release();
    FramesUntil([&] { return device->LevelsOf(atlas.Id()) != halvings; });
    EXPECT_EQ(device->LevelsOf(atlas.Id()), FullChain(atlas.Size()));
}

TEST_F(TextureDetailTest, AnAtlasDecodedBeforeItsFirstDrawGoesToTheDeviceAtTheDetailThatDrawReads) {
    // Decoded ahead, here by a hit test, before any frame draws it; then drawn at its own size or small.
    for (const float share : {1.0f, 0.4f}) {
        const auto device = std::make_shared<RecordingRenderDevice>();
        Renderer& renderer = World::Get<Renderer>();
        renderer.SetDevice(device);
        renderer.SetDrawsEveryFrame(false);
        const Ref<Image> image = ShowButton(share);
        Texture& atlas = *image->Sprite()->Texture;
        ASSERT_EQ(atlas.Id(), 0u);
        atlas.AlphaAt({});
        renderer.SetDrawsEveryFrame(true);
        Frames(1);
        const Levels full = FullChain(atlas.Size());
        EXPECT_EQ(device->LevelsOf(atlas.Id()), share == 1.0f ? full : Levels(full.begin() + 1, full.end()))
            << "at " << share << " of its size, from its first frame on";
        EXPECT_FALSE(atlas.HoldsDecoded());
        // So that the next case loads the atlas anew.
        renderer.LetGoWhenUnused(atlas);
        image->GetNode()->Parent()->Destroy();
        renderer.SetDrawsEveryFrame(false);
    }
}

TEST_F(TextureDetailTest, AFullDecodingForABriefLargeDrawGoesToTheDeviceThoughNothingDrawsTheAtlasAnyMore) {
    const auto device = RecordUploads(true);
    const Ref<Image> image = ShowButton(0.4f);
    const std::shared_ptr<Texture> atlas = image->Sprite()->Texture;
    FramesUntil([&] { return atlas->Id() != 0; });
    ASSERT_EQ(device->LevelsOf(atlas->Id()).size(), 3u);

    image->GetNode()->SetSize(image->Sprite()->Size);
    Frames(1);
    image->GetNode()->Parent()->Destroy();
    FramesUntil([&] { return !atlas->HoldsDecoded(); });
    EXPECT_FALSE(atlas->HoldsDecoded()) << "no decoded copy is held beside the device's";
    EXPECT_EQ(device->LevelsOf(atlas->Id()), FullChain(atlas->Size()));
}

// The device picks the level from the full picture's size, less one for the halvings, so that every draw past the
// full picture's level reads the same texels from either.
TEST_F(TextureDetailTest, DrawsFromTheHalvingsJustWhatTheFullChainDraws) {
    // Around the first, second and third halvings and their bounds, magnified from the first halving too.
    const float shares[] = {0.85f, 0.7f, 0.6f, 0.47f, 0.46f, 0.3f, 0.2f, 0.1f};
    std::vector<Ref<Image>> images;
    for (int i = 0; const float share : shares) {
        const int row = i / 2;
        images.push_back(ShowButton(share, {-270.0f + 540 * static_cast<float>(i % 2), 700.0f - 280.0f * row}));
        ++i;
    }
    images.push_back(ShowButton(0.6f, {0, -500}, 30));
    Texture& atlas = *images.front()->Sprite()->Texture;
    const Picture fromHalvings = World::Get<Renderer>().TakeShot();
    ASSERT_FALSE(atlas.IsFullPictureRead());

    const Ref<Image> large = ShowButton(1);
    World::Get<Renderer>().TakeShot();
    large->GetNode()->Parent()->Destroy();
    const Picture fromFullChain = World::Get<Renderer>().TakeShot();
    EXPECT_TRUE(atlas.IsFullPictureRead());
    EXPECT_TRUE(fromHalvings.Pixels == fromFullChain.Pixels);
}

}  // namespace
}  // namespace Zorvala
