/*
 * Plays the attack mini game from its start button to its result page, and checks the bars, the
 * taps, the sounds and the random draws on the way. FakeAttack makes the attack and Open shows its
 * page; a test then taps START and waits until the fire button can be used before it fires. Tests
 * that script the random numbers put an ordinary source back afterwards, because the rest of the
 * game draws from the same one. Where a loop opens several attacks, each page must close before
 * the next opens.
 */
#include "Game/Modules/MiniGame/MiniGameTest.h"

// The attack: its opening, its taps, its bar, its opponent and its volleys.
namespace Zorvala::MiniGameTesting {
namespace {

TEST_F(MiniGameTest, AMadeUpAttackComesOutOfTheMachineAndOffersNoAd) {
    PlayMiniGameAttack(true);
    game.Tap("START");
    game.WaitForPage("PageMiniGameCoinResult");

    EXPECT_TRUE(game.Sees("1,000"));
    EXPECT_FALSE(game.Sees("Tap Bonus"));
    EXPECT_FALSE(game.FindButton("ads"));
    game.Tap("home");
    game.WaitUntilGone("PageMiniGameAttack");
}

TEST_F(MiniGameTest, AnAttackThatTheServerRefusesSaysSoAndCloses) {
    // An attack made up here but no longer marked as such, so its result goes to the server, which
    // does not know it.
    const auto unknown = FakeAttack(false);
    unknown->SetFakeMiniGame(false);
    const PageHandle page = Open(unknown);
    game.Tap("START");
    game.WaitForText("Unable to send result to server.");
    game.Tap("Close");
    ExpectItCloses(page);
    game.TakeErrors();
}

TEST_F(MiniGameTest, TheAttacksTimeBarMovesAtEachTickAndIsFullAtTheEnd) {
    const auto [attack, tap] = StartAttack();
    const auto fill = attack->GetNode()->Find("elapsed")->GetComponent<Image>();
    const float atStart = fill->FillAmount();

    game.Seconds(0.5f);
    EXPECT_EQ(fill->FillAmount(), atStart) << "the bar waits for the first tick";
    // Now 1.5 s have passed since the start was read, which takes the bar past its first tick.
    game.Seconds(1);
    EXPECT_GT(fill->FillAmount(), atStart);
    // The fire button going dead marks the end of the game; one more frame lets the bar show it.
    game.Until("the end", [&] { return !tap->Interactable(); });
    game.Frames(1);
    EXPECT_EQ(fill->FillAmount(), 1);
}

TEST_F(MiniGameTest, TheAttackEndsAtTheTapThatFillsItsBarAndTakesNoMore) {
    const auto [attack, tap] = StartAttack();

    // The layout's taps fill 4% of the bar each.
    for (int i = 0; i < 24; ++i) attack->TapClicked();
    // 24 taps of 4% make 96%, one tap short of the end.
    EXPECT_TRUE(game.Sees("96%"));
    EXPECT_TRUE(tap->Interactable());
    // The 25th tap brings the bar to exactly 100%.
    attack->TapClicked();
    EXPECT_TRUE(game.Sees("100%"));
    EXPECT_FALSE(tap->Interactable()) << "the full bar ends the game at once";
    game.WaitForPage("PageMiniGameCoinResult");
    EXPECT_TRUE(game.Sees("Tap Bonus"));
}

TEST_F(MiniGameTest, TheOpponentsBarShowsItsHeartsOrItsShield) {
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "unshielded");
        const PageHandle page = Open(FakeAttack(shielded));
        const auto attack = game.WaitForPage<PageMiniGameAttack>();
        const Ref<Node> shield = attack->GetNode()->Find("shielded");
        ASSERT_TRUE(shield);
        EXPECT_EQ(shield->IsActiveInHierarchy(), shielded);
        // The hearts stay in view behind the shield, so a shielded opponent must show both.
        if (shielded) {
            for (const Ref<Node>& heart : attack->GetNode()->Find("hearts")->Children())
                EXPECT_TRUE(heart->IsActiveInHierarchy()) << "a shield stands in front of every heart";
        }
        attack->ClosePage();
        ExpectItCloses(page);
    }
}

TEST_F(MiniGameTest, AnAttackShowsItsOpponentBeforeItLoadsTheMachine) {
    Open(FakeAttack(false));
    Ref<PageMiniGameAttack> attack;
    // Stops at the first moment the machine is loaded and keeps the page found then. The picture
    // is checked without further waiting, so it must have been set by that time.
    game.Until("the machine", [&] {
        attack = PageManager::Find<PageMiniGameAttack>();
        return attack && attack->LoadedEnvironment();
    });
    const Ref<Image> picture =
        attack->GetNode()->Find("opponent")->Find("avatar")->Find("picture")->GetComponent<Image>();
    EXPECT_TRUE(picture->Sprite());
}

TEST_F(MiniGameTest, AVolleyCurvesToARandomSideAndIsPulledBackThreeTimesAsHard) {
    Open(FakeAttack(false));
    const auto attack = game.WaitForPage<PageMiniGameAttack>();
    const Ref<Node> volleys = attack->GetNode()->Find("volleys");
    const auto shots = volleys->Find("shots")->GetComponentsInChildren<ParticleEmitter>();
    ASSERT_EQ(shots.size(), 2u);

    // For each projectile a side (the lower half of the draws goes left) and a share of 15 and -45, 80 units to one.
    ScriptedRandom::Install().Draws = {0.2, 0.5, 0.7, 0.25};
    volleys->GetComponent<MiniGameAttackVfx>()->DoAttackVfx();
    // The scripted draws serve the one volley only. One new source is provided under both types,
    // so that callers asking for either get the same object.
    const auto random = std::make_shared<ListRandom>();
    World::Provide<ListRandom>(random);
    World::Provide<Random>(random);
    // The first pair of draws, 0.2 and 0.5, goes left with half the strength: 0.5 * 15 * 80 = 600
    // and 0.5 * 45 * 80 = 1800, pulling the other way. The second, 0.7 and 0.25, goes right with
    // 300 and is pulled back with 900.
    EXPECT_EQ(std::pair(shots[0]->Settings.Velocity.X, shots[0]->Settings.Force.X), std::pair(-600.f, 1800.f));
    EXPECT_EQ(std::pair(shots[1]->Settings.Velocity.X, shots[1]->Settings.Force.X), std::pair(300.f, -900.f));
}

// The cannon has a sound of its own beside its volley's: it sounds with every shot and with the last blow.

TEST_F(MiniGameTest, TheCannonSoundsWithEveryShotAndWithTheLastBlow) {
    // A reference to the live history, so its size taken before an action marks where the new
    // sounds begin.
    const auto& sounds = World::Get<Audio>().History();
    const auto playedSince = [&](size_t before) {
        return std::vector<std::string>(sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end());
    };
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "unshielded");
        const PageHandle page = Open(FakeAttack(shielded));
        const auto attack = game.WaitForPage<PageMiniGameAttack>();
        game.Tap("START");
        const auto tap = attack->GetNode()->Find("fire")->GetComponent<ZorvalaButton>()->Button();
        game.Until("the tapping", [&] { return tap->Interactable(); });

        size_t before = sounds.size();
        attack->TapClicked();
        EXPECT_THAT(playedSince(before), testing::ElementsAre("sfx_cannon", "sfx_launch"));

        before = sounds.size();
        // Ends the game without waiting for the task, as the result page is awaited next.
        attack->EndGame().Forget();
        game.WaitForPage("PageMiniGameCoinResult");
        const std::vector<std::string> blow = playedSince(before);
        // Counted rather than compared as a list, since other sounds may play before the result
        // page is up.
        EXPECT_EQ(std::ranges::count(blow, "sfx_cannon"), 1) << Join(blow, ", ");
        EXPECT_EQ(std::ranges::count(blow, "sfx_launch"), 1) << Join(blow, ", ");
        game.Tap("home");
        ExpectItCloses(page);
    }
}

TEST_F(MiniGameTest, AnAttackThatPlaysItselfTapsOnTheDrawsFrom981Up) {
    // 980 and 981 lie on the two sides of the limit, and 999 shows that higher draws tap too.
    for (const auto& [draw, taps] : {std::pair(980, false), std::pair(981, true), std::pair(999, true)}) {
        SCOPED_TRACE(draw);
        const PageHandle page = Open(FakeAttack(false), true);
        const auto attack = game.WaitForPage<PageMiniGameAttack>();
        game.Tap("START");
        const Ref<Clickable> tap = attack->GetNode()->Find("fire")->GetComponent<ZorvalaButton>()->Button();
        game.Until("the tapping", [&] { return tap->Interactable(); });

        // Installed only once the tapping has begun, so the opening does not run on the fixed
        // draw.
        SteadyRandom::Install(draw, 0.001f);
        game.Frames(3);
        // Any progress other than 0% means that at least one tap was made in the three frames.
        EXPECT_EQ(attack->GetNode()->Find("progress")->GetComponent<Text>()->Value() != "0%", taps);
        // Ends the fixed draw, so that the attack can go on playing itself until its page closes.
        World::Provide<Random>(std::make_shared<Random>(1));
        ExpectItCloses(page);
    }
}

}  // namespace
}  // namespace Zorvala::MiniGameTesting
