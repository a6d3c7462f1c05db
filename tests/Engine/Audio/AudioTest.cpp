/*
 * Exercises sound playback at two levels: the world's Audio object, which takes names or loaded
 * clips, and OpeningAudioDevice, which puts off opening the real output. The Audio tests start
 * sounds, let frames pass, then read back what plays, what was started and what was logged.
 * World::Provide swaps the device under the same Audio reference, so a test does it before asking
 * for the sounds it wants on that device.
 */
#include "Engine/Audio/Audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <future>

#include "Platform/Window/SdlAudioDevice.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

class AudioTest : public DisplayTest {
protected:
    Audio& _audio = World::Get<Audio>();
};

TEST_F(AudioTest, OneMusicAtATimeAndOneEffectAFrame) {
    const SoundId lobby = _audio.PlayMusic("bgm_lobby");
    _audio.PlayMusic("bgm_battle");
    const SoundId coin = _audio.Play("sfx_coin");
    // Asked again within the same frame, the coin is not started a second time, so the history
    // below holds it once.
    _audio.Play("sfx_coin");
    Frames(1);
    EXPECT_FALSE(_audio.IsPlaying(lobby));
    EXPECT_FALSE(_audio.IsPlaying(coin));
    EXPECT_EQ(_audio.CurrentMusic(), "bgm_battle");
    // The history lists starts and not what still plays: the lobby music stays in it after the
    // battle music has replaced it.
    EXPECT_EQ(_audio.History(), (std::deque<std::string>{"bgm_lobby", "bgm_battle", "sfx_coin"}));
}

TEST_F(AudioTest, SettingTheVolumeEndsAFade) {
    _audio.FadeVolume(AudioChannel::Music, 0, 1);
    Seconds(0.5f);
    EXPECT_NEAR(_audio.Volume(AudioChannel::Music), 0.5, 0.01);
    _audio.SetVolume(AudioChannel::Music, 0.8f);
    // Half of the one-second fade was left. Waiting longer than that shows that it no longer pulls
    // the volume down to 0.
    Seconds(1);
    EXPECT_EQ(_audio.Volume(AudioChannel::Music), 0.8f);
    EXPECT_EQ(_audio.Volume(AudioChannel::Sfx), 1);
}

TEST_F(AudioTest, TheDesktopDevicePlaysTheBuiltSoundsAndNamesBadOnes) {
    // SDL reads this when its audio starts up, so it must be set before Open. The dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    auto device = SdlAudioDevice::Open();
    ASSERT_TRUE(device);
    World::Provide<AudioDevice>(std::move(device));

    _audio.PlayMusic("bgm_title");
    _audio.PlayMusic("bgm_lobby");
    const SoundId speech = _audio.Play("13_Let’s Catch this lost Drovalin and restore its true spirit!");
    _audio.Play("voice_101");
    Frames(2);
    EXPECT_TRUE(_audio.IsPlaying(speech));
    EXPECT_EQ(_audio.CurrentMusic(), "bgm_lobby");

    const Ref<SoundClip> ready = _audio.Load("sfx_coin");
    Frames(1);
    EXPECT_TRUE(_audio.IsPlaying(_audio.Play(ready)));

    _audio.Play("sfx_no_such_sound");
    _audio.Play("Theme");
    EXPECT_FALSE(_audio.Load("sfx_no_such_sound"));
    // Two failed plays and one failed load log one error each. The failed load also returns an
    // empty Ref.
    EXPECT_EQ(_log.TakeErrors().size(), 3u);
}

/// Counts what it is asked to load, and decodes nothing.
class CountingDevice : public AudioDevice {
public:
    explicit CountingDevice(int& loads) : _loads(loads) {}
    std::unique_ptr<Sample> Load(std::string, bool) override {
        ++_loads;
        return nullptr;
    }

private:
    // Belongs to the test, and must outlive the device that counts into it.
    int& _loads;
};

TEST_F(AudioTest, TheOutputOpensBesideTheGameAndTheFirstSoundWaitsForIt) {
    // The gate that holds the opening back. Its future is shared because a plain one can only be
    // moved, which would make the lambda uncopyable.
    std::promise<void> mayOpen;
    int loads = 0;
    // An opening that the constructor waited for would give up, and leave the game silent.
    OpeningAudioDevice device([mayFinish = mayOpen.get_future().share(), &loads]() -> std::unique_ptr<AudioDevice> {
        if (mayFinish.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return nullptr;
        return std::make_unique<CountingDevice>(loads);
    });
    mayOpen.set_value();
    // CountingDevice answers null, just as a missing output might, so only the count proves that
    // the load reached it.
    EXPECT_FALSE(device.Load("", false));
    EXPECT_EQ(loads, 1);
}

TEST_F(AudioTest, TheOutputOpensOnceAskedOrOnTheFirstLoad) {
    int openings = 0;
    const OpeningAudioDevice::Opener open = [&openings] {
        ++openings;
        return nullptr;
    };
    {
        const OpeningAudioDevice unasked(open);
    }
    // Constructing and destroying the device is not enough to call the opener.
    EXPECT_EQ(openings, 0);
    {
        OpeningAudioDevice asked(open);
        asked.Begin();
        // A second Begin joins the first and opens nothing more. The count is read after the
        // block, when the device is gone, as the opening may run beside this thread.
        asked.Begin();
    }
    EXPECT_EQ(openings, 1);
}

TEST_F(AudioTest, WithoutAnOutputEverySoundIsSilentAsWithoutADevice) {
    World::Provide<AudioDevice>(std::make_unique<OpeningAudioDevice>([] { return nullptr; }));
    _audio.PlayMusic("bgm_title");
    const Ref<SoundClip> ready = _audio.Load("sfx_coin");
    // A missing output is no missing sound: the clip still loads, unlike one with a bad name, and
    // nothing is logged.
    ASSERT_TRUE(ready);
    const SoundId coin = _audio.Play("sfx_coin");
    const SoundId loaded = _audio.Play(ready, AudioChannel::Ui);
    Frames(1);
    EXPECT_EQ(_audio.CurrentMusic(), "bgm_title");
    EXPECT_FALSE(_audio.IsPlaying(coin));
    EXPECT_FALSE(_audio.IsPlaying(loaded));
    EXPECT_TRUE(_log.TakeErrors().empty());
}

}  // namespace
}  // namespace Zorvala
