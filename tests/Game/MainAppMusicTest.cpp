/*
 * Checks that stopping the music fades it out before anything else plays, and that the lobby music
 * starts once and waits for a running fade.
 */
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"
#include "Platform/Prefs/Prefs.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

class MainAppMusicTest : public DisplayTest {
protected:
    MainAppMusicTest() { _app.BgmFadeOut = Instantiate<FeedbackPlayer>("Widget/MusicFadeOut"); }

    MainApp& _app = MainApp::Instance();
    Audio& _audio = World::Get<Audio>();
};

TEST_F(MainAppMusicTest, FadesOutThenCallsBackOnceAtThePlayersVolume) {
    // Stored before the music starts, since the fade lowers the volume and must return to this
    // value.
    World::Get<SealedPrefs>().SetFloat("SOUND_BGM_VOLUME", 0.4f);
    _audio.PlayMusic("bgm_lobby");
    _app.StopBGM([this] { _audio.PlayMusic("bgm_battle"); });
    Frames(5);
    // The first fade keeps its own callback, and this later one is dropped.
    _app.StopBGM([] { ADD_FAILURE() << "A stop during the fade called back"; });
    EXPECT_EQ(_audio.CurrentMusic(), "bgm_lobby");
    Seconds(1);
    EXPECT_EQ(_audio.CurrentMusic(), "bgm_battle");
    EXPECT_EQ(_audio.Volume(AudioChannel::Music), 0.4f);

    _app.StopBGM();
    Seconds(1);
    EXPECT_EQ(_audio.CurrentMusic(), "");
}

TEST_F(MainAppMusicTest, TheLobbyMusicStartsOnceAndWaitsForAFade) {
    int starts = 0;
    // The event serves as a count of real starts.
    GachaponInventory::Instance().FreeRollUpdatedEvt.Add([&] { ++starts; });
    Await(_app.PlayLobbyBGMAsync());
    Await(_app.PlayLobbyBGMAsync());
    EXPECT_EQ(starts, 1);

    _app.StopBGM();
    // Called during the fade, so the task stays pending and nothing starts yet.
    const Task<> restart = _app.PlayLobbyBGMAsync();
    Frames(5);
    EXPECT_EQ(starts, 1);
    Await(restart);
    EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace Zorvala
