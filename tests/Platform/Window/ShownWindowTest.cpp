/*
 * Installs the real display on SDL's offscreen video and dummy audio drivers, and checks the order
 * of starting up: video before the work that runs beside it, and sound only after a frame was
 * shown. The fixture sets the driver variables before a test installs the display.
 */
#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Engine/Audio/AudioDevice.h"
#include "Platform/Window/Display.h"
#include "Platform/Window/SdlAudioDevice.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

/// A window made as the game makes its own, on a video driver that needs no display, with a sound output that plays
/// nothing.
class ShownWindowTest : public WorldTest {
protected:
    ShownWindowTest() {
        if (const char* chosen = std::getenv("SDL_VIDEODRIVER")) _chosenDriver = chosen;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~ShownWindowTest() override {
        // The world goes first, so what it holds is destroyed while the variable still names the
        // offscreen driver.
        _world.reset();
        _chosenDriver ? setenv("SDL_VIDEODRIVER", _chosenDriver->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    }

    std::optional<std::string> _chosenDriver;
};

TEST_F(ShownWindowTest, ConnectsToTheDisplayBeforeTheWorkBesideItStartsAndWaitsForThatWork) {
    // If video were already running, hadVideo would be true whatever Install did.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
    bool hadVideo = false;
    bool isDone = false;
    // The work writes to locals of this test and they are read right after, so Install must not
    // return before it has finished.
    Display::Install({}, Display::ShippedAssets(), [&] {
        hadVideo = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        isDone = true;
    });
    EXPECT_TRUE(hadVideo);
    EXPECT_TRUE(isDone);
}

TEST_F(ShownWindowTest, OpensTheSoundOutputOnceTheFirstFrameIsShown) {
    Display::Install({});
    // The device is there from the start but of a kind that opens later, which HasBegun tells.
    auto* sound = dynamic_cast<OpeningAudioDevice*>(World::Find<AudioDevice>());
    ASSERT_NE(sound, nullptr);
    Frames(1);
    EXPECT_FALSE(sound->HasBegun());
    Frames(1);
    EXPECT_TRUE(sound->HasBegun());
}

}  // namespace
}  // namespace Zorvala
