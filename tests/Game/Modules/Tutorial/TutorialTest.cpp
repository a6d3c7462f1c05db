#include "Backend/Call.h"
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Reach.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockButtons.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/Tutorial/BossBattleTutorialPlayer.h"
#include "Game/Modules/Tutorial/DailyDungeonTutorialPlayer.h"
#include "Game/Modules/Tutorial/Pages/PageCompactRobotDialogue.h"
#include "Game/Modules/Tutorial/Pages/PageMaskedPointer.h"
#include "Game/Modules/Tutorial/PointingHand.h"
#include "Game/Modules/Tutorial/RollModeTutorialPlayers.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class TutorialTest : public GameTest {
protected:
    // The first tap may do no more than complete words that are still being typed, so a second one
    // moves the script on.
    void TapThroughWords(const std::string& button) {
        game.Tap(button);
        game.Tap(button);
    }
    static Ref<BattleRecord> Fight(const std::function<void(BattlePet& boss)>& prepareBoss) {
        const Ref<BattleRecord> record = ServerCombatManager::InitBattle(
            MakeRef<BattlePet>(InstanceResourceFactory::CreatePet(105), BattlePet::kPlayerIndex),
            MakeRef<BattlePet>(InstanceResourceFactory::CreatePet(1006), BattlePet::kOpponentIndex));
        // The boss has to be changed before AddFight, which plays the fight out into the record. A
        // later change would leave the steps and the turn count as they were.
        prepareBoss(*record->BattlePetOpponent);
        BossBattleTutorialPlayer::AddFight(record);
        return record;
    }
    static long Count(const Ref<BattleRecord>& record, ActionType type) {
        return std::ranges::count_if(record->Steps, [type](const auto& step) { return step->ActionType == type; });
    }
};

/// Notes the unlock that the star teaser stands for when its node comes into view.
class TeaserWitness : public Component {
public:
    void OnEnable() override { Seen = MainCanvas()->MainLeftMenuView->StarFeatureUnlockButton()->UnlockType(); }
    // Empty until the button is first shown, which lets a test tell "not yet" from any unlock. A
    // later showing overwrites it.
    std::optional<FeatureUnlockType> Seen;
};

Ref<TeaserWitness> WatchLeftMenuButton(const char* name) {
    const Ref<Node> button = MainCanvas()->MainLeftMenuView->GetNode()->Find(name);
    // Switched off before the witness is added. On an active node OnEnable would run at once and
    // note the teaser before the tutorial has begun.
    button->SetActive(false);
    return button->AddComponent<TeaserWitness>();
}

TEST_F(TutorialTest, AFeaturesButtonAppearsAfterItsTeaserBrokeAndBeforeTheTeaserMovesOn) {
    const auto lottery = WatchLeftMenuButton("lotteryHolder");
    TutorialManager::Instance().StartMilestoneTutorial(StarMilestoneType::UnlockLottery);
    game.WaitForPage("PageFeatureUnlock");
    game.Until("the lottery's button", [&] { return lottery->Seen.has_value(); });
    // Seen holds what the teaser stood for when the button came up. Had the teaser already moved
    // on, this would be the next unlock.
    EXPECT_EQ(lottery->Seen, FeatureUnlockType::Lottery);
    game.Tap("continue");
    game.WaitUntilGone("PageFeatureUnlock");

    const auto event = WatchLeftMenuButton("collectible");
    TutorialManager::Instance().StartMilestoneTutorial(StarMilestoneType::UnlockEvent);
    // A moment into the teaser's breaking the button must still be hidden, which checks the other
    // end of the order: not too early either.
    game.Seconds(0.3f);
    EXPECT_FALSE(event->Seen) << "shown while the teaser breaks";
    game.WaitForPage("PageFeatureUnlock");
    EXPECT_EQ(event->Seen, FeatureUnlockType::Event);
    MainApp::Instance().ClearUi();
    game.Settle();
}

TEST_F(TutorialTest, ABossThatFallsInTheFirstTurnDoesNotStrike) {
    // Leaves the boss a single point of health: with 500 it takes 499. The player's first hit then
    // ends the fight, and the boss never gets to its own phase.
    const auto record = Fight([](BattlePet& boss) { boss.ApplyDamage(boss.Health() - 1); });
    EXPECT_EQ(record->TurnCount, 1);
    EXPECT_EQ(Count(record, ActionType::PhasePlayerDefend), 0);
}

TEST_F(TutorialTest, AFightAgainstAFarStrongerBossStillEndsInAWin) {
    // The boss stays untouched, so the win has to come from the way the fight is scripted. It
    // takes ten turns and closes with the boss's death.
    const auto record = Fight([](BattlePet&) {});
    EXPECT_EQ(record->TurnCount, 10);
    EXPECT_TRUE(record->PlayerWon);
    EXPECT_EQ(record->Steps.back()->ActionType, ActionType::OpponentDead);
}

/// Speakers that count how often they decode one sound, and how many of its decodings are still held.
class CountingSpeakers : public AudioDevice {
public:
    // Shared with the test, because the speakers themselves are handed over to World. Decoded only
    // grows, while Held goes down again as samples are destroyed.
    struct Counts {
        int Decoded = 0, Held = 0;
    };

    CountingSpeakers(std::string watched, std::shared_ptr<Counts> counts)
        : _watched(std::move(watched)), _counts(std::move(counts)) {}

    std::unique_ptr<Sample> Load(std::string file, bool) override {
        // Load receives the contents of a sound and not its name, so the sound to watch is given
        // as its bytes and compared as a whole.
        const bool watched = file == _watched;
        if (watched) ++_counts->Decoded;
        // Other sounds get a null pointer, which makes their samples skip the counting.
        return std::make_unique<CountedSample>(watched ? _counts : nullptr);
    }

private:
    struct Done : Playback {
        void SetVolume(float) override {}
        // Playback is over as soon as it starts, so nothing that waits for a sound is held up.
        bool Ended() const override { return true; }
    };
    struct CountedSample : Sample {
        explicit CountedSample(std::shared_ptr<Counts> counts) : Of(std::move(counts)) {
            // Held follows the lifetime of the sample: up when it is made, down when it is
            // destroyed. A sample kept after its page has gone therefore shows up as a count above
            // 0.
            if (Of) ++Of->Held;
        }
        ~CountedSample() override {
            if (Of) --Of->Held;
        }
        std::unique_ptr<Playback> Play(float, bool) override { return std::make_unique<Done>(); }
        std::shared_ptr<Counts> Of;
    };

    std::string _watched;
    std::shared_ptr<Counts> _counts;
};

TEST_F(TutorialTest, TheRobotsVoiceIsReadyBeforeItsWordsComeInAndLetGoWhenTheyLeave) {
    const std::string voice = "13_Let’s Catch this lost Drovalin and restore its true spirit!";
    const auto counts = std::make_shared<CountingSpeakers::Counts>();
    // Put in place before the dialogue opens, so that the voice is loaded through the counting
    // speakers.
    World::Provide<AudioDevice>(std::make_unique<CountingSpeakers>(*World::Get<Assets>().LoadBytes(voice), counts));

    const Task<> dialogue = TutorialManager::ShowFullScreenDialogueAsync("Can anybody hear me?", voice);
    const PageHandle page = game.WaitForPage("PageFullscreenRobotDialogue")->PageModel();
    game.Until("the words to come in", [&] { return page->HasTransitedIn(); });
    EXPECT_EQ(counts->Decoded, 1);
    game.Seconds(1);
    // Still one decoding a second later: the voice was played from the sample that had been made
    // ready.
    EXPECT_EQ(counts->Decoded, 1) << "decoded again to be played";
    EXPECT_EQ(World::Get<Audio>().History().back(), voice);

    game.Tap("continue");
    game.Seconds(0.2f);
    // The second tap is given only if the first did not send the page away, since a page on its
    // way out may no longer offer the button.
    if (!page->HasStartedTransitOut()) game.Tap("continue");
    game.Await(dialogue);
    // Gives the game two more frames to let go of the sample after the script has ended.
    game.Frames(2);
    EXPECT_EQ(counts->Held, 0);
}

TEST_F(TutorialTest, AScriptRunsOnceAtATimeAndEndsWhenItsPagesAreCleared) {
    const Task<> first = MakeRef<TrialTutorialPlayer>()->StartTutorialAsync();
    game.WaitForPage("PageFeatureUnlock");
    // A second player started while the first is running returns a Task that is already done,
    // without waiting a frame.
    EXPECT_TRUE(MakeRef<TrialTutorialPlayer>()->StartTutorialAsync().IsDone());

    MainApp::Instance().ClearUi();
    // The script was waiting on a page that has now been cleared. It must end by itself instead of
    // waiting for a tap that can no longer come.
    game.Until("the script to end", [&] { return first.IsDone(); });
    EXPECT_FALSE(TrialTutorialPlayer::Instance());
    game.Settle();
}

TEST_F(TutorialTest, ASimplePointerTapLeavesAnOpenBubbleToItsScript) {
    // The test opens the bubble itself, apart from the pointer's step. The step may therefore
    // close its own pointer but not this bubble.
    game.Await(TutorialManager::ShowCompactDialogue("Look down here"));
    const Task<> tap = TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->TaskButtonRect);
    game.Until("the pointer", [] { return !TutorialManager::MaskPointerClosed(); });
    game.Seconds(3);
    game.Tap("pointed");
    game.Await(tap);
    EXPECT_TRUE(TutorialManager::MaskPointerClosed());
    EXPECT_FALSE(TutorialManager::CompactRobotClosed());
    game.Await(TutorialManager::CloseCompactDialogue());
    game.Settle();
}

// The fading dim no longer takes touches; a second tap meanwhile would open what lies under the pointer, beside the
// page that the script opens next.
TEST_F(TutorialTest, ATapWhileThePointerFadesReachesNothingUnderIt) {
    // Kept as a bare point, because the taps below must land there whatever covers the button by
    // then.
    const Vec2 tasks = *TouchPoint(game.FindButton("tasks"));
    const Task<> tap = TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->TaskButtonRect);
    game.Until("the pointer", [] { return !TutorialManager::MaskPointerClosed(); });
    game.Seconds(1);
    game.Tap("pointed");
    // Taps once per frame until the step is done, so the whole fade is covered. The limit of 60
    // frames keeps a step that never ends from hanging the test.
    for (int frames = 0; !tap.IsDone(); ++frames) {
        ASSERT_LT(frames, 60);
        game.TapAt(tasks);
        game.Frames(1);
    }
    game.Settle();
    // The lobby alone on the stack proves that none of the taps opened the tasks.
    EXPECT_EQ(game.PageStack(), std::vector<std::string>{"PageLobby"});
}

// The robot's page takes no touches until it is in; a tap meanwhile would open what lies under it, behind the words.
TEST_F(TutorialTest, ATapWhileTheRobotsWordsComeInReachesNothingUnderThem) {
    const Vec2 tasks = *TouchPoint(game.FindButton("tasks"));
    const Task<> words = TutorialManager::ShowFullScreenDialogueAsync("Look up here");
    PageHandle page;
    for (int frames = 0; !page || !page->HasTransitedIn(); ++frames) {
        ASSERT_LT(frames, 120);
        game.TapAt(tasks);
        game.Frames(1);
        // IsOpen is asked first, so that WaitForPage finds the page at once and the taps go on
        // frame by frame.
        if (!page && game.IsOpen("PageFullscreenRobotDialogue"))
            page = game.WaitForPage("PageFullscreenRobotDialogue")->PageModel();
    }
    game.Settle();
    EXPECT_EQ(game.PageStack(), (std::vector<std::string>{"PageLobby", "PageFullscreenRobotDialogue"}));
    TapThroughWords("continue");
    game.Await(words);
}

TEST_F(TutorialTest, APointerStepWithWordsAsksForThePointerAndTheBubbleTogether) {
    const Task<> step = TutorialManager::ShowSimpleMaskedPointerTapWithCompactDialogue(
        "Your tasks are here", MainCanvas()->MainMenuView->TaskButtonRect);
    // No frame has run since the call, so the pointer and the bubble must both have been asked for
    // within it.
    EXPECT_FALSE(TutorialManager::MaskPointerClosed());
    EXPECT_FALSE(TutorialManager::CompactRobotClosed()) << "the bubble does not wait for the pointer to be in";

    TapThroughWords("pointed");
    game.Await(step);
    EXPECT_TRUE(TutorialManager::MaskPointerClosed() && TutorialManager::CompactRobotClosed());
}

/// Speakers that count the loops of one sound that are sounding now.
class LoopCountingSpeakers : public AudioDevice {
public:
    LoopCountingSpeakers(std::string watched, std::shared_ptr<int> sounding)
        : _watched(std::move(watched)), _sounding(std::move(sounding)) {}

    std::unique_ptr<Sample> Load(std::string file, bool) override {
        return std::make_unique<WatchedSample>(file == _watched ? _sounding : nullptr);
    }

private:
    struct Sounding : Playback {
        // Only a loop keeps the counter; a sound played once is never counted. The choice reads
        // the parameter, as the member Loop is declared after Of and has no value yet.
        Sounding(std::shared_ptr<int> of, bool loop) : Of(loop ? std::move(of) : nullptr), Loop(loop) {
            if (Of) ++*Of;
        }
        // A loop counts as sounding until its playback is destroyed. Turning its volume down to
        // nothing does not take it off the count.
        ~Sounding() override {
            if (Of) --*Of;
        }
        void SetVolume(float) override {}
        // A loop never ends by itself, so whoever started it has to drop it. A sound played once
        // is over at once.
        bool Ended() const override { return !Loop; }
        std::shared_ptr<int> Of;
        bool Loop;
    };
    struct WatchedSample : Sample {
        explicit WatchedSample(std::shared_ptr<int> of) : Of(std::move(of)) {}
        std::unique_ptr<Playback> Play(float, bool loop) override { return std::make_unique<Sounding>(Of, loop); }
        std::shared_ptr<int> Of;
    };

    std::string _watched;
    std::shared_ptr<int> _sounding;
};

// The typing sound is a loop: it goes with the typing, and a text completed before its bubble came in types no more.
TEST_F(TutorialTest, TheTypingSoundLastsAsLongAsTheTyping) {
    const auto typing = std::make_shared<int>(0);
    World::Provide<AudioDevice>(
        std::make_unique<LoopCountingSpeakers>(*World::Get<Assets>().LoadBytes("sfx_typing"), typing));
    game.Await(TutorialManager::ShowCompactDialogue("Hold the button down to roll again and again"));
    game.Until("the typing", [&] { return *typing > 0; });
    game.Until("the words to be out", [] { return TutorialManager::RobotCompactDialogue()->IsRevealed(); });
    // One more frame for the typing's end to reach the sound.
    game.Frames(1);
    EXPECT_EQ(*typing, 0);

    const std::string message = "Tap here to catch it";
    game.Await(TutorialManager::ShowCompactDialogue(message));
    const Ref<PageCompactRobotDialogue> dialogue = TutorialManager::RobotCompactDialogue();
    game.Frames(1);
    // The case depends on this: the words must be completed while the bubble is still coming in.
    ASSERT_FALSE(dialogue->PageModel()->HasTransitedIn());
    dialogue->RevealAll();
    const Ref<Text> words = dialogue->GetNode()->Find("message")->GetComponent<Text>();
    // Checked on every frame, because typing that started again for a moment would be missed by a
    // look at the end.
    for (int frame = 0; frame < 120; ++frame) {
        game.Frames(1);
        ASSERT_EQ(*typing, 0) << "at frame " << frame;
        ASSERT_EQ(words->VisibleCharacters(), Text::kAllCharacters) << "at frame " << frame;
    }
    // Shows that the bubble did come in during those frames, so they include the moment at which
    // typing would have begun.
    EXPECT_TRUE(dialogue->PageModel()->HasTransitedIn());
    EXPECT_EQ(words->Value(), message);
    game.Await(TutorialManager::CloseCompactDialogue());
}

TEST_F(TutorialTest, ADialogueWhoseVoiceIsMissingGoesOnWithoutIt) {
    const Task<> dialogue = TutorialManager::ShowFullScreenDialogueAsync("Can anybody hear me?", "no such voice");
    game.WaitForPage("PageFullscreenRobotDialogue");
    game.Seconds(2);
    game.Tap("continue");
    game.Await(dialogue);
    game.TakeErrors();
}

TEST_F(TutorialTest, TheHandOnTheLobbysRollButtonLeavesTheCounterItsTimerAndTheMultiplierInSight) {
    // With five tokens the refill timer is up, which the test checks below. Without it, the hand
    // could cover the timer's place unnoticed.
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::GachaponToken, 5); });
    const Task<> script = MakeRef<AutoRollTutorialPlayer>()->StartTutorialAsync(nullptr);
    game.Tap("continue");
    game.WaitForPage("PageFullscreenRobotDialogue");
    TapThroughWords("continue");
    {
        const Ref<Node> pointer = game.WaitForPage("PageMaskedPointer").As<Component>()->GetNode();
        game.Settle();
        const Ref<Node> menu = MainCanvas()->MainMenuView->GetNode();
        EXPECT_TRUE(menu->Find("refill")->IsActive());
        for (const char* neighbour : {"tokens", "multiplier"})
            EXPECT_FALSE(HandCovers(pointer->Find("hand"), DrawnRect(menu->Find(neighbour)))) << neighbour;
    }
    // The script is still waiting for a hold on the button, so the pages are cleared instead of
    // playing it to its end.
    MainApp::Instance().ClearUi();
    game.Settle();
    game.TakeErrors();
}

TEST_F(TutorialTest, WithoutTokensTheAutoRollTutorialOnlyHints) {
    // With no token there is nothing to roll, so the script ends after its words and a hint: auto
    // roll stays off and no page is left over the lobby.
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::GachaponToken, 0); });
    const Task<> script = MakeRef<AutoRollTutorialPlayer>()->StartTutorialAsync(nullptr);
    game.Tap("continue");
    game.WaitForPage("PageFullscreenRobotDialogue");
    TapThroughWords("continue");
    game.WaitForPage("PageCompactRobotDialogue");
    TapThroughWords("pointed");
    game.Await(script);

    EXPECT_FALSE(GachaponController::Instance()->IsAutoRoll());
    EXPECT_EQ(game.PageStack(), std::vector<std::string>{"PageLobby"});
}

TEST_F(TutorialTest, AHeldRollButtonTurnsAutoRollOnAtOnceAndTheRollFollowsAsThePointerCloses) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const Task<> script = MakeRef<AutoRollTutorialPlayer>()->StartTutorialAsync(nullptr);
    game.Tap("continue");
    game.WaitForPage("PageFullscreenRobotDialogue");
    TapThroughWords("continue");
    // The handle is kept so that the page's state can still be asked for once it has closed.
    const PageHandle pointer = game.WaitForPage<PageMaskedPointer>()->PageModel();
    // Half a second is too short to count and 1.1 seconds below is enough, so the limit lies
    // between the two.
    game.Hold("pointed", 0.5f);
    game.Seconds(1);
    EXPECT_FALSE(machine->IsAutoRoll());
    EXPECT_FALSE(pointer->HasStartedTransitOut()) << "a short press does not count";

    bool onWhilePointerUp = false;
    game.AroundFrame = [&](const std::function<void()>& frame) {
        // Looks after every frame and remembers a single hit. Once the script has been awaited the
        // pointer is gone, and whether the two overlapped could no longer be told.
        frame();
        onWhilePointerUp |= machine->IsAutoRoll() && !pointer->HasEnded();
    };
    game.Hold("pointed", 1.1f);
    game.Await(script);
    // The hook refers to locals of this test, so it must not outlive them.
    game.AroundFrame = nullptr;
    EXPECT_TRUE(onWhilePointerUp) << "auto roll is on as soon as the hold counts";
    EXPECT_TRUE(machine->IsRolling()) << "the roll starts once the pointer has closed";

    machine->SetAutoRoll(false, true);
    game.Until("the roll to end", [&] {
        // A roll may stop at a page that wants to be collected. Without this tap the machine would
        // stay busy and the wait would not end.
        if (game.FindButton("collect")) game.Tap("collect");
        return !machine->IsBusy();
    });
    game.Settle();
}

}  // namespace
}  // namespace Zorvala
