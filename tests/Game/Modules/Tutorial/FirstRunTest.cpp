/*
 * Plays the opening of the game from launch and judges it by what is drawn: boxes that may not
 * overlap, and pixels of screenshots. The layout tests start a fresh Driver for each of two window
 * heights and reach the tutorial's pages through PlayToTheFirstRoll, or open the pet's page
 * straight from the lobby. They let the pages settle before measuring, as boxes taken during a
 * transition would be off. The clip tests look at the last frame of the intro and at the frames in
 * which it hands over to the first rolls.
 */
#include "Base/Files.h"
#include "Engine/Animation/ClipDecoder.h"
#include "Engine/Render/PictureCodec.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/Tutorial/Pages/PageCompactRobotDialogue.h"
#include "Game/Modules/Tutorial/Pages/PageRollTutorialV2.h"
#include "Game/Modules/Tutorial/PointingHand.h"
#include "Platform/Window/Display.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

/// A newcomer's first steps, up to the robot's hand on the roll button.
void PlayToTheFirstRoll(Driver& game) {
    game.Launch();
    game.Tap("Play as Guest");
    game.Tap("START");
    game.WaitForPage("PageFullscreenRobotDialogue");
    // One tap need not be enough to send the page away, so a second follows.
    game.Tap("continue");
    game.Tap("continue");
}

TEST(FirstRunTest, TheWordsOnTheFirstPetStandWhereTheyShouldAndCoverNothingOfIt) {
    // At a width of 540 these heights give a 16:9 and a longer 20:9 screen, so a layout that fits
    // just one of them fails.
    for (const int height : {960, 1200}) {
        SCOPED_TRACE(height);
        Driver game({.Window = {.Width = 540, .Height = height, .Offscreen = true}});
        PlayToTheFirstRoll(game);
        game.WaitForPage("PageMaskedPointer");
        game.Tap("pointed");
        game.Tap("pointed");

        {
            const auto page = game.WaitForPage<PageCollectPet>();
            const auto words = game.WaitForPage<PageCompactRobotDialogue>();
            game.Settle();
            const Ref<Node> bubble = words->GetNode()->Find("dialogue");
            // 1 - 0.65 is 0.35 of the way up the parent. Y grows upward, so the bubble is anchored
            // 65% down from the top.
            EXPECT_FLOAT_EQ(bubble->AnchorMin().Y, 1 - 0.65f);
            const Rect spoken = DrawnRect(bubble);
            for (const char* shown : {"picture", "name", "stars", "power", "collect", "new"}) {
                const Rect covered = spoken.Intersection(DrawnRect(page->GetNode()->Find(shown)));
                EXPECT_TRUE(covered.Empty()) << shown << " under the words by " << covered.Height();
            }
        }
        game.Stop();
    }
}

TEST(FirstRunTest, OutsideItAReceivedPetsStarsAndPowerStandJustUnderItsName) {
    for (const int height : {960, 1200}) {
        SCOPED_TRACE(height);
        Driver game({.Window = {.Width = 540, .Height = height, .Offscreen = true}});
        game.EnterLobby();
        // Opened over the lobby without the tutorial's script, so the page has its own layout with
        // no words to make room for.
        PageOpening::OpenPage<PageCollectPet>({.Pet = InstanceResourceFactory::CreatePet(1), .IsNew = true},
                                              PageLayer::Overlay);
        {
            const auto page = game.WaitForPage<PageCollectPet>();
            game.Settle();
            const Rect name = DrawnRect(page->GetNode()->Find("name"));
            const Rect stars = DrawnRect(page->GetNode()->Find("stars"));
            // With Y growing upward, the name's lower edge must lie above the stars' upper edge.
            // For a name 40 high the gap has to be more than 0 and less than 20.
            EXPECT_GT(name.Min.Y, stars.Max.Y);
            EXPECT_LT(name.Min.Y - stars.Max.Y, name.Height() / 2) << "the stars stand apart from the name";
        }
        game.Stop();
    }
}

TEST(FirstRunTest, TheHandOnTheRollButtonLeavesTheTokenCounterInSight) {
    for (const int height : {960, 1200}) {
        SCOPED_TRACE(height);
        Driver game({.Window = {.Width = 540, .Height = height, .Offscreen = true}});
        PlayToTheFirstRoll(game);
        {
            const Ref<Node> pointer = game.WaitForPage("PageMaskedPointer").As<Component>()->GetNode();
            game.Settle();
            const Ref<Node> tokens = game.WaitForPage("PageRollTutorialV2").As<Component>()->GetNode()->Find("tokens");
            // HandCovers takes 13 by 5 points of the counter's box into the hand's own space, so
            // the hand's turn and scale count too.
            EXPECT_FALSE(HandCovers(pointer->Find("hand"), DrawnRect(tokens)));
        }
        game.Stop();
    }
}

// The page fades the clip's last frame out into the game, so that frame is the scene itself and not a dark screen.
TEST(IntroClipTest, EndsOnTheLitMeadow) {
    std::optional<std::string> file = Files::Read(Display::ShippedAssets() / "clips" / "intro.webp");
    ASSERT_TRUE(file);
    const auto clip = ClipDecoder::Open(std::move(*file));
    ASSERT_TRUE(clip);
    // Asks for a moment just short of the end, so that it still lies within the clip.
    const std::optional<Picture> last = clip->AdvanceTo(clip->Seconds() - 0.01f, true);
    ASSERT_TRUE(last);

    double light = 0;
    for (int y = 0; y < last->Height; ++y) {
        for (int x = 0; x < last->Width; ++x) {
            const std::uint8_t* pixel = last->At(x, y);
            // The weights add up to 1, so the average stays between 0 and 255. A pixel of 200,
            // 100, 50 adds 60 + 59 + 5.5 = 124.5.
            light += 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2];
        }
    }
    EXPECT_GT(light / (last->Width * last->Height), 100);
}

// Between the intro and the first rolls, neither the bare clear colour of the interface nor the rolls' page before it
// fades in shows for a frame.
TEST(IntroClipTest, GivesWayToTheFirstRollsWithoutABlankOrAFlash) {
    Driver game;
    game.Launch();
    game.Tap("Play as Guest");
    game.Tap("START");
    {
        const PageHandle intro = game.WaitForPage("PageIntroVideo")->PageModel();
        // Watching begins as the intro starts to leave, not once it has gone, so its fade is
        // covered as well.
        game.Until("the intro to end", [&] { return intro->HasStartedTransitOut(); });
    }

    float shown = 0;
    for (int frame = 0;; ++frame) {
        ASSERT_LT(frame, 300) << "the first rolls never came in";
        const Picture shot = World::Get<Renderer>().TakeShot();
        int white = 0;
        for (int y = 0; y < shot.Height; ++y) {
            for (int x = 0; x < shot.Width; ++x) {
                const std::uint8_t* pixel = shot.At(x, y);
                // The darkest channel decides: 255, 252, 250 counts as white, while 255, 255, 240
                // does not.
                white += std::min({pixel[0], pixel[1], pixel[2]}) >= 250;
            }
        }
        EXPECT_LT(white, shot.Width * shot.Height / 2) << "frame " << frame;

        const Ref<PageRollTutorialV2> rolls = World::Get<Scenes>().FindFirst<PageRollTutorialV2>();
        if (rolls) {
            const Ref<CanvasGroup> group = rolls->GetNode()->GetComponent<CanvasGroup>();
            // Size times opacity tells how far the page is in: a scale of 0.9 at an alpha of 0.5
            // gives 0.45. A page drawn in full for one frame before its fade would set shown to 1,
            // and the fainter frame after it would fail.
            const float now = rolls->GetNode()->Scale().X * (group ? group->Alpha() : 1);
            EXPECT_GE(now, shown) << "frame " << frame;
            shown = now;
            if (rolls->PageModel()->HasTransitedIn()) break;
        }
        // Moves on by a single frame, so that no frame between two shots goes unseen.
        game.Frames(1);
    }
    game.Stop();
}

// Once the intro has gone, the first machine already stands in its land, where the rolls' page then shows it: only
// the capsules in its glass come in with the page.
TEST(IntroClipTest, TheMachineStandsInItsLandAsSoonAsTheIntroHasGone) {
    for (const int height : {960, 1200}) {
        SCOPED_TRACE(height);
        Driver game({.Window = {.Width = 540, .Height = height, .Offscreen = true}});
        game.Launch();
        game.Tap("Play as Guest");
        game.Tap("START");
        Picture between, in;
        {
            const PageHandle intro = game.WaitForPage("PageIntroVideo")->PageModel();
            game.Until("the intro to go", [&] { return intro->HasEnded(); });
            // Taken before the wait for the next page, which could let the scene move on.
            between = World::Get<Renderer>().TakeShot();
            const PageHandle rolls = game.WaitForPage("PageRollTutorialV2")->PageModel();
            game.Until("the rolls to come in", [&] { return rolls->HasTransitedIn(); });
            in = World::Get<Renderer>().TakeShot();
        }

        int differing = 0;
        for (int y = 0; y < in.Height; ++y) {
            for (int x = 0; x < in.Width; ++x) {
                const std::uint8_t *a = between.At(x, y), *b = in.At(x, y);
                // The channel that changed most decides, and a change of up to 40 passes as the
                // same. From 120, 80, 60 to 120, 125, 60 the green moves by 45, so that pixel
                // differs.
                differing += std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}) > 40;
            }
        }
        // A tenth of the picture may change, which leaves room for the capsules. In a shot of 540
        // by 960 that is 51,840 pixels.
        EXPECT_LT(differing, in.Width * in.Height / 10);
        game.Stop();
    }
}

}  // namespace
}  // namespace Zorvala
