/*
 * Closes the window at many points of the game, from the splash to the middle of a battle or a
 * mini game, and expects a clean exit from each. A table pairs the name of a moment with the steps
 * that reach it; the journey walks through it, starting the game anew after each close. A second
 * journey checks that the play time is saved by a quit.
 */
#include "Backend/Call.h"
#include "Backend/Staging.h"
#include "Champion.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Platform/Http/InProcessHttp.h"

namespace Zorvala {
namespace {

// Used for the battle that must still be going on when the window closes, while the weak one is to
// be beaten quickly to reach the catch.
constexpr int kStrongBoss = 1006;
constexpr int kWeakBoss = 106;

/// A champion whose catch always holds.
void EnterLobbyAsChampion(Driver& game) {
    // The staging is passed on to the function of the enclosing namespace, which the qualified
    // name selects.
    Zorvala::EnterLobbyAsChampion(game, [](Backend::Play& play) { Backend::Staging::ForceCatch(play, true); });
}

// Returns with the battle running, so the caller decides how far it gets before the quit.
void FightOnAuto(Driver& game) {
    game.Tap("SELECT PET");
    game.Seconds(0.5f);
    game.Tap("pet");
    game.Tap("startBattle");
    game.Tap("AUTO");
}

// The type is forced only after the log-in, as staging needs a player to change. The extra second
// puts the quit inside the game and not into the opening of its page.
void EnterMiniGame(Driver& game, MiniGameType type, const std::string& page) {
    game.EnterLobby();
    Stage(game, [=](Backend::Play& play) { Backend::Staging::ForceMiniGame(play, type); });
    game.Tap("roll");
    game.WaitForPage(page);
    game.Seconds(1);
}

// The name serves only the failure message. The function must bring up the game by itself, since
// the moment before it ended with a closed window.
struct Moment {
    const char* Name;
    std::function<void(Driver&)> Reach;
};

/// Each in a new start; the first three begin on an empty data folder, as a newcomer's would.
const std::vector<Moment> kMoments = {
    {"the splash", [](Driver& game) { game.Launch(), game.Frames(20); }},
    {"the sign-in choice",
     [](Driver& game) {
         game.Launch();
         game.WaitForPage("PageAccountLogin");
     }},
    {"the intro clip",
     [](Driver& game) {
         game.Launch();
         game.Tap("Play as Guest");
         game.Tap("START");
         game.WaitForPage("PageIntroVideo");
         game.Seconds(1);
     }},
    {"auto roll",
     [](Driver& game) {
         game.EnterLobby();
         // A plain tap would roll once; the button has to be held for the machine to go on rolling
         // by itself.
         game.Hold("roll", 1.5f);
         game.WaitForPage("PageAutoRollBlocker");
         game.Seconds(2);
     }},
    {"a page on its way in",
     [](Driver& game) {
         game.EnterLobby();
         MainApp::Instance().ShowGenericDialogue("Title", "Message", "Close");
         // Three frames leave the page still moving in. The next moment opens the same dialogue
         // but waits for it, so the two together cover a quit during and after the opening.
         game.Frames(3);
     }},
    {"a dialogue",
     [](Driver& game) {
         game.EnterLobby();
         MainApp::Instance().ShowGenericDialogue("Title", "Message", "Close");
         game.WaitForPage("PageGenericDialogue");
     }},
    {"a request on its way",
     [](Driver& game) {
         game.EnterLobby();
         // The answer is held back for two seconds and the quit comes after ten frames, so the
         // roll's request is still open when the window closes.
         game.Network().Faults = [](const HttpRequest&) { return HttpFault{.DelaySeconds = 2}; };
         game.Tap("roll");
         game.Frames(10);
     }},
    {"a battle",
     [](Driver& game) {
         EnterLobbyAsChampion(game);
         MainApp::Instance().GoToBattle(
             MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(kStrongBoss, 1, 1))));
         FightOnAuto(game);
         game.Seconds(2);
     }},
    {"a catch",
     [](Driver& game) {
         EnterLobbyAsChampion(game);
         MainApp::Instance().GoToBattle(
             MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(kWeakBoss, 1, 1))));
         FightOnAuto(game);
         // Even on automatic the battle can stop for a reward or a choice, so whatever is offered
         // is pressed until the catch can begin.
         game.Until("the catch", [&] {
             for (const char* button : {"COLLECT", "ATTACK", "DEFEND"}) {
                 if (game.FindButton(button)) game.Tap(button);
             }
             return game.FindButton("CATCH") != nullptr;
         });
         // A stroke of 600 along y with a slight drift of 20 along x. One second later the window
         // closes, with the throw not yet settled.
         game.Swipe({540, 500}, {560, 1100});
         game.Seconds(1);
     }},
    {"discovery",
     [](Driver& game) {
         EnterLobbyAsChampion(game);
         MainApp::Instance().GoToDiscovery();
         game.WaitForPage("PageDiscovery");
         game.Seconds(2);
     }},
    {"the attack game", [](Driver& game) { EnterMiniGame(game, MiniGameType::Attack, "PageMiniGameAttack"); }},
    {"the steal game", [](Driver& game) { EnterMiniGame(game, MiniGameType::Steal, "PageMiniGameSteal"); }},
    {"the wheel game", [](Driver& game) { EnterMiniGame(game, MiniGameType::Spin, "PageMiniGameSpinWheel"); }},
    {"the frenzy game", [](Driver& game) { EnterMiniGame(game, MiniGameType::PetFrenzy, "PageMiniGamePetFrenzy"); }},
    {"the match game", [](Driver& game) { EnterMiniGame(game, MiniGameType::Match, "PageMiniGameMatchThree"); }},
    {"the free roll game", [](Driver& game) { EnterMiniGame(game, MiniGameType::FreeRoll, "PageMiniGameFreeRoll"); }},
};

}  // namespace

ZORVALA_JOURNEY(QuitAnywhere, "quit-anywhere") {
    for (const Moment& moment : kMoments) {
        moment.Reach(game);
        // Only the close is guarded: a failure while reaching the moment passes through with its
        // own message. A failed close is thrown again with the moment in front, such as "closed
        // during a battle: ...", because the same line runs for the whole table.
        try {
            game.CloseWindow();
        } catch (const ScriptFailure& failure) {
            throw ScriptFailure(std::string("closed during ") + moment.Name + ": " + failure.what());
        }
    }
}

ZORVALA_JOURNEY(PlayTimeAtQuit, "play-time-at-quit") {
    constexpr float kPlayedSeconds = 50;
    game.EnterLobby();
    game.Seconds(kPlayedSeconds);
    game.CloseWindow();

    // The game is gone by now, so the setting is read on the back end itself; finding it there
    // proves that it was sent before the exit.
    game.Server().Edit(game.PlayerUid(), [&](Backend::Play& play) {
        const std::string* saved = play.Me.Settings.Find("TotalPlaytimeSeconds");
        // A missing setting gives null and fails the check before any number is read. More than 50
        // seconds is fine, as the time spent on entering the lobby may count too.
        game.Expect(saved && std::stod(*saved) >= kPlayedSeconds, "the play time up to the quit on the back end");
    });
}

}  // namespace Zorvala
