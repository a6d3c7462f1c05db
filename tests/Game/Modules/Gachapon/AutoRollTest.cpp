/*
 * Plays the gachapon machine in a running game and checks when automatic rolls start, stop,
 * overlap or are held back. Tests that roll first stage tokens and forced drops on the server,
 * then drive GachaponController directly or through taps. Most of them then wait until the machine
 * is not busy and the page manager is idle. Token counts read from the server show how many rolls
 * were really paid for. Auto roll has to be switched off before such a wait, since a further roll
 * could otherwise begin.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Common/GenericDialogue/PageGenericDialogue.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/PageAutoRollBlocker.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Runtime/Util/BlockerView.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class AutoRollTest : public GameTest {
protected:
    /// A new player in the lobby whose first roll brings five stars: a star quest, and no milestone.
    void EnterAQuestAwayWith(const std::string& name, const std::vector<std::string>& laterDrops = {}) {
        // The running session is stopped before the account is made and edited, and the lobby is
        // entered last, so the game loads the staged state and does not have it changed
        // underneath.
        game.Stop();
        const UserLoginResponse account = game.Server().CreateGuest(name);
        game.Server().Edit(*account.UserUid, [&](Backend::Play& play) {
            Backend::Staging::SkipTutorial(play);
            Backend::Staging::ReachStars(play, 26);
            // Has to follow the stars: quests that 26 stars already complete are claimed here,
            // which leaves the next one to be finished by the coming roll.
            Backend::Staging::ClaimStarQuests(play);
            Backend::Staging::SetItem(play, ItemType::GachaponToken, 10);
            Backend::Staging::ForceDrop(play, "2:206:1");
            for (const std::string& drop : laterDrops) Backend::Staging::ForceDrop(play, drop);
        });
        game.EnterLobby(account);
    }
};

TEST_F(AutoRollTest, TheSwitchLeavesTheChargeToTheNextRollWhileSettingTheModeStartsIt) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const Ref<ParticleEmitter> charge =
        MainApp::Instance().MainMenuView()->GetNode()->Find("charge")->GetComponent<ParticleEmitter>();
    ASSERT_FALSE(machine->IsAutoRoll());

    machine->ToggleAuto();
    // Two seconds give a charge or a roll that was wrongly started time to show before its absence
    // is checked.
    game.Seconds(2);
    EXPECT_TRUE(machine->IsAutoRoll());
    EXPECT_FALSE(charge->IsPlaying());
    EXPECT_FALSE(machine->IsBusy()) << "the switch starts no roll";
    EXPECT_FALSE(game.IsOpen("PageAutoRollBlocker"));

    // Back to off, so that SetAutoRoll starts from the same state as the first toggle did.
    machine->ToggleAuto();
    machine->SetAutoRoll(true, false);
    // Checked with no frame in between, so the charge must start within the SetAutoRoll call
    // itself.
    EXPECT_TRUE(charge->IsPlaying());
    machine->ToggleAuto();
    game.Seconds(3);
    EXPECT_FALSE(machine->IsAutoRoll());
    EXPECT_FALSE(charge->IsPlaying()) << "switched off, the charge stops";
}

// The lobby's start checks auto roll once as it shows the machine and once more when it has come in.
TEST_F(AutoRollTest, ASecondCheckDuringTheSqueezeStartsNoSecondRoll) {
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::GachaponToken, 10);
        Backend::Staging::ForceDrop(play, "1:1:100");
        // One roll is expected; the second drop is there so that a wrongly started second roll
        // would have something to win as well.
        Backend::Staging::ForceDrop(play, "1:1:100");
    });
    const Ref<GachaponController> machine = GachaponController::Instance();
    machine->SetAutoRoll(true, false);
    // Both checks run with no frame between them, so the second comes as early as it can after the
    // first.
    machine->CheckAutoRoll();
    machine->CheckAutoRoll();
    game.Until("the roll", [&] { return machine->IsRolling(); });
    // Switched off once the roll is running, so that no later automatic roll adds to the tokens
    // spent.
    machine->SetAutoRoll(false, true);
    game.Until("the roll to end", [&] {
        if (game.FindButton("collect")) game.Tap("collect");
        return !machine->IsBusy() && PageManager::Instance().IsIdle();
    });
    game.Seconds(1);
    // A roll costs as many tokens as its multiplier: at a multiplier of 1, a single roll leaves 9
    // of the 10, while a doubled one would leave 8.
    EXPECT_EQ(ServerCount(game, ItemType::GachaponToken), 10 - machine->CurrentRollMultiplier());
}

TEST_F(AutoRollTest, ABlockerOnThePageStackIsNotOpenedAgainWhoeverOpenedIt) {
    // Opened through the page manager and not by the controller, so a flag kept by the controller
    // about its own openings would not be enough to prevent a second copy. The page stack has to
    // be asked.
    PageManager::Instance().OpenPage<PageAutoRollBlocker>(PageLayer::Top);
    game.WaitForPage<PageAutoRollBlocker>();
    GachaponController::Instance()->ShowAutoRollBlocker().Forget();
    game.Seconds(1);
    EXPECT_EQ(PageManager::Instance().PageController()->GetPagesByType<PageAutoRollBlocker>().size(), 1u);
}

TEST_F(AutoRollTest, OnlyAPressHeldForTheWholeTimeSwitchesAutoRollOn) {
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::GachaponToken, 10);
        for (int i = 0; i < 3; ++i) Backend::Staging::ForceDrop(play, "1:1:100");
    });
    const Ref<GachaponController> machine = GachaponController::Instance();
    // A reward page can wait for its "collect" button, so the wait taps it whenever it is there.
    // The roll counts as over once the machine is free and the page manager is idle too.
    const auto rollToEnd = [&] {
        game.Until("the roll to end", [&] {
            if (game.FindButton("collect")) game.Tap("collect");
            return !machine->IsBusy() && PageManager::Instance().IsIdle();
        });
    };
    machine->Hold(false);
    game.Seconds(0.2f);
    machine->Release();
    rollToEnd();
    // Runs past the moment at which the hold above would have switched auto roll on if letting go
    // had not cancelled it: 0.2 seconds held plus this second make 1.2, more than the 1.1 held
    // further down.
    game.Seconds(1);
    machine->ReleaseAndSummon();
    rollToEnd();
    EXPECT_FALSE(machine->IsAutoRoll()) << "a tap's timer ran out after its roll had begun";

    machine->Hold(false);
    game.Seconds(1.1f);
    game.Until("auto roll", [&] { return machine->IsAutoRoll(); });
    machine->SetAutoRoll(false, true);
    rollToEnd();
}

TEST_F(AutoRollTest, ATapWhileARewardComesInStopsAutoRoll) {
    Stage(game, [](Backend::Play& play) {
        // Tokens and drops for several rolls, so that the stop can be put down to the tap and not
        // to a supply that ran out.
        Backend::Staging::SetItem(play, ItemType::GachaponToken, 30);
        for (int i = 0; i < 4; ++i) Backend::Staging::ForceDrop(play, "1:1:100");
    });
    const Ref<GachaponController> machine = GachaponController::Instance();
    machine->Hold(false);
    game.Until("auto roll", [&] { return machine->IsAutoRoll(); });
    // The tap has to fall while the blocker view is shown and the quick collect page is open, so
    // both are waited for in one condition.
    game.Until("a reward coming in",
               [&] { return MainCanvas()->UiBlockerView->IsShown() && game.IsOpen("PageCollectResourceQuick"); });
    game.TapAt({540, 900});
    EXPECT_FALSE(machine->IsAutoRoll());
    game.Until("the roll to end", [&] { return !machine->IsBusy() && PageManager::Instance().IsIdle(); });
}

TEST_F(AutoRollTest, ADialogueAboveTheBlockerTakesItsOwnTapAndAutoRollGoesOn) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    machine->SetAutoRoll(true, false);
    // Awaited, so that the blocker has opened before the dialogue does and the dialogue comes to
    // lie above it.
    game.Await(machine->ShowAutoRollBlocker());
    // Counts the presses that reach the dialogue: 0 would mean that the blocker swallowed the tap,
    // 2 that it was handled twice.
    int okays = 0;
    GenericDialogueParam question;
    question.Message = "Above the blocker";
    question.PrimaryButton = {{.Label = "Okay", .CloseOnClick = true, .Callback = [&](auto) { ++okays; }}};
    PageManager::Instance().OpenPage<PageGenericDialogue>(question, PageLayer::Top);
    game.WaitForText("Above the blocker");
    game.Seconds(1);
    game.Tap("Okay");
    game.WaitUntilGone("PageGenericDialogue");
    game.Frames(2);
    EXPECT_EQ(okays, 1);
    EXPECT_TRUE(machine->IsAutoRoll());
    EXPECT_TRUE(game.IsOpen("PageAutoRollBlocker"));
    // Ending the mode must also take the blocker away, which the wait below checks.
    machine->SetAutoRoll(false, true);
    game.WaitUntilGone("PageAutoRollBlocker");
}

TEST_F(AutoRollTest, ASummonThatEndsAHoldRollsOnce) {
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::GachaponToken, 10);
        Backend::Staging::ForceDrop(play, "1:1:100");
        Backend::Staging::ForceDrop(play, "1:1:100");
    });
    const Ref<GachaponController> machine = GachaponController::Instance();
    // Counts over the audio history, which may already hold this sound, so the test compares with
    // an earlier count and not with zero.
    const auto releases = [] { return std::ranges::count(World::Get<Audio>().History(), "sfx_machine_release"); };
    machine->Hold(false);
    game.Seconds(0.3f);
    // Taken after the hold has begun and right before the summon, so the comparison covers nothing
    // but the ReleaseAndSummon call.
    const auto releasedBefore = releases();
    machine->ReleaseAndSummon();
    EXPECT_EQ(releases(), releasedBefore)
        << "the hold ends in its roll, without the bounce of a hold that rolls nothing";
    game.Until("the roll to end", [&] {
        if (game.FindButton("collect")) game.Tap("collect");
        return !machine->IsBusy() && PageManager::Instance().IsIdle();
    });
    game.Seconds(1);
    EXPECT_EQ(ServerCount(game, ItemType::GachaponToken), 10 - machine->CurrentRollMultiplier());
}

// The lobby goes, and its machine with it, while the server answers: what follows the roll is the lobby's to show,
// so neither the roll nor the star quest that it finished shows up over whatever comes instead.
TEST_F(AutoRollTest, ARollWhoseLobbyGoesBeforeTheAnswerEndsThere) {
    EnterAQuestAwayWith("Leaver");
    bool asked = false;
    game.Network().Faults = [&](const HttpRequest& request) {
        // Other requests get the default fault; the roll request alone is noted and answered a
        // second late.
        if (request.Url.find("/roll/") == std::string::npos) return HttpFault();
        asked = true;
        return HttpFault{.DelaySeconds = 1};
    };
    game.Tap("roll");
    game.Until("the roll to be asked for", [&] { return asked; });

    // The request is known to be out and its answer is a second away, so the pages go while the
    // roll is still waiting.
    PageManager::Instance().ClearPages();
    game.Until("the machine to go", [] { return !GachaponController::Instance(); });
    // Outlasts the one-second delay by two, so anything that the late answer might open has had
    // time to appear.
    game.Seconds(3);
    EXPECT_EQ(game.PageStack(), std::vector<std::string>{});
    EXPECT_FALSE(MainApp::Instance().TopMenuView()->IsPaused());
    // The handler holds a reference to the local "asked", so it is removed before that local goes
    // out of scope.
    game.Network().Faults = {};
}

// The roll that earned a star quest is still being shown: only a running roll holds the next automatic one back.
TEST_F(AutoRollTest, WhatFollowsARollDoesNotHoldTheNextAutomaticRollBack) {
    // The staged first drop finishes the star quest; the extra one here is for the automatic roll
    // that follows.
    EnterAQuestAwayWith("Learner", {"1:1:100"});
    const Ref<GachaponController> machine = GachaponController::Instance();
    game.Tap("roll");
    game.Until("the star quest", [&] {
        if (game.FindButton("collect")) game.Tap("collect");
        return game.IsOpen("PageStarQuestAnimation");
    });
    // Guards the premise: had the first roll already finished, the check below would not show that
    // a finishing roll lets the next one start.
    ASSERT_TRUE(machine->IsFinishingRoll());
    machine->SetAutoRoll(true, false);
    machine->CheckAutoRoll();
    game.Until("the next roll", [&] { return machine->IsRolling(); }, 3);
    machine->SetAutoRoll(false, true);
    game.Until("both rolls to end", [&] {
        // The two rolls overlap, so their pages can ask for "collect" or "continue" in varying
        // order; whichever button is there gets tapped.
        for (const char* button : {"collect", "continue"}) {
            if (const Ref<Node> found = game.FindButton(button)) game.Tap(found);
        }
        game.Frames(5);
        return !machine->IsBusy() && PageManager::Instance().IsIdle();
    });
    // Both rolls must be paid for: at a multiplier of 1, 8 of the 10 tokens are left.
    EXPECT_EQ(ServerCount(game, ItemType::GachaponToken), 10 - 2 * machine->CurrentRollMultiplier());
}

}  // namespace
}  // namespace Zorvala
