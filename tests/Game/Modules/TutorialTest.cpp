/*
 * Checks the tutorial from three sides: scripts driven through a running game, boss fights worked
 * out in a record without any page, and the layout of the words over the first pet. Scripts run as
 * Tasks, which a test awaits after tapping through their pages or ends by clearing the interface.
 * The layout test uses no fixture, as it needs a Driver of its own for each window height and
 * plays from launch to the pet's page.
 */
#include "Backend/Call.h"
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Ui/Graphic.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockButtons.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Modules/Tutorial/BossBattleTutorialPlayer.h"
#include "Game/Modules/Tutorial/DailyDungeonTutorialPlayer.h"
#include "Game/Modules/Tutorial/Pages/PageCompactRobotDialogue.h"
#include "Game/Modules/Tutorial/RollModeTutorialPlayers.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class TutorialTest : public GameTest {
protected:
    // Two taps, because words that are still being typed may use up the first.
    void TapThroughWords(const std::string& button) {
        game.Tap(button);
        game.Tap(button);
    }
    static Ref<BattleRecord> Fight(const std::function<void(BattlePet& boss)>& prepareBoss) {
        const Ref<BattleRecord> record = ServerCombatManager::InitBattle(
            MakeRef<BattlePet>(InstanceResourceFactory::CreatePet(105), BattlePet::kPlayerIndex),
            MakeRef<BattlePet>(InstanceResourceFactory::CreatePet(1006), BattlePet::kOpponentIndex));
        // Runs between the set-up and the fight, the one point at which a change to the boss still
        // affects the recorded steps.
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
    std::optional<FeatureUnlockType> Seen;
};

Ref<TeaserWitness> WatchLeftMenuButton(const char* name) {
    const Ref<Node> button = MainCanvas()->MainLeftMenuView->GetNode()->Find(name);
    // The node must be inactive when the witness joins it, so that OnEnable waits for the tutorial
    // to show the button.
    button->SetActive(false);
    return button->AddComponent<TeaserWitness>();
}

TEST_F(TutorialTest, AFeaturesButtonAppearsAfterItsTeaserBrokeAndBeforeTheTeaserMovesOn) {
    const auto lottery = WatchLeftMenuButton("lotteryHolder");
    TutorialManager::Instance().StartMilestoneTutorial(StarMilestoneType::UnlockLottery);
    game.WaitForPage("PageFeatureUnlock");
    game.Until("the lottery's button", [&] { return lottery->Seen.has_value(); });
    // Compares with the teaser as it was when the button appeared, so a teaser that had already
    // gone on to the next unlock fails here.
    EXPECT_EQ(lottery->Seen, FeatureUnlockType::Lottery);
    game.Tap("continue");
    game.WaitUntilGone("PageFeatureUnlock");

    const auto event = WatchLeftMenuButton("collectible");
    TutorialManager::Instance().StartMilestoneTutorial(StarMilestoneType::UnlockEvent);
    game.Seconds(0.3f);
    // The optional is still empty, so the button has not been shown even once.
    EXPECT_FALSE(event->Seen) << "shown while the teaser breaks";
    game.WaitForPage("PageFeatureUnlock");
    EXPECT_EQ(event->Seen, FeatureUnlockType::Event);
    MainApp::Instance().ClearUi();
    game.Settle();
}

/// The box around whatever is drawn of the node and below it.
Rect DrawnRect(const Ref<Node>& node) {
    std::optional<Rect> box;
    for (const Ref<Graphic>& drawn : node->GetComponentsInChildren<Graphic>()) {
        const Rect rect = drawn->GetNode()->WorldRect();
        // The first box starts the union. Starting from an empty Rect instead would stretch the
        // result to the origin.
        if (!box) box = rect;
        // Takes the outermost edges: a box from (0, 0) to (10, 10) and one from (5, -5) to (20, 8)
        // give (0, -5) to (20, 10).
        box = Rect{{std::min(box->Min.X, rect.Min.X), std::min(box->Min.Y, rect.Min.Y)},
                   {std::max(box->Max.X, rect.Max.X), std::max(box->Max.Y, rect.Max.Y)}};
    }
    // A node with nothing drawn gives a default Rect.
    return box.value_or(Rect{});
}

TEST(FirstRunTest, TheWordsOnTheFirstPetStandWhereTheyShouldAndCoverNothingOfIt) {
    // The same width with two heights, 16:9 and 20:9, moves anchored parts apart differently, so
    // both have to pass.
    for (const int height : {960, 1200}) {
        SCOPED_TRACE(height);
        Driver game({.Window = {.Width = 540, .Height = height, .Offscreen = true}});
        game.Launch();
        game.Tap("Play as Guest");
        game.Tap("START");
        game.WaitForPage("PageFullscreenRobotDialogue");
        game.Tap("continue");
        game.Tap("continue");
        game.WaitForPage("PageMaskedPointer");
        game.Tap("pointed");
        game.Tap("pointed");

        {
            const auto page = game.WaitForPage<PageCollectPet>();
            const auto words = game.WaitForPage<PageCompactRobotDialogue>();
            // Measured at rest, since boxes taken while the pages come in would not be the final
            // ones.
            game.Settle();
            const Ref<Node> bubble = words->GetNode()->Find("dialogue");
            // Anchored at 0.35 of the parent's height, counted from the bottom.
            EXPECT_FLOAT_EQ(bubble->AnchorMin().Y, 1 - 0.65f);
            const Rect spoken = DrawnRect(bubble);
            for (const char* part : {"picture", "name", "stars", "power", "collect", "new"}) {
                const Rect covered = spoken.Intersection(DrawnRect(page->GetNode()->Find(part)));
                // The height of the overlap goes into the message, which tells how far the words
                // would have to move.
                EXPECT_TRUE(covered.Empty()) << part << " under the words by " << covered.Height();
            }
        }
        game.Stop();
    }
}

TEST_F(TutorialTest, ABossThatFallsInTheFirstTurnDoesNotStrike) {
    // Damage of all but one point lets the first hit decide the fight. With 300 health, 299 is
    // taken and 1 is left.
    const auto record = Fight([](BattlePet& boss) { boss.ApplyDamage(boss.Health() - 1); });
    EXPECT_EQ(record->TurnCount, 1);
    EXPECT_EQ(Count(record, ActionType::PhasePlayerDefend), 0);
}

TEST_F(TutorialTest, AFightAgainstAFarStrongerBossStillEndsInAWin) {
    // No damage beforehand: the fight has to reach the boss's death from full health, on its tenth
    // turn.
    const auto record = Fight([](BattlePet&) {});
    EXPECT_EQ(record->TurnCount, 10);
    EXPECT_TRUE(record->PlayerWon);
    EXPECT_EQ(record->Steps.back()->ActionType, ActionType::OpponentDead);
}

TEST_F(TutorialTest, AScriptRunsOnceAtATimeAndEndsWhenItsPagesAreCleared) {
    const Task<> first = MakeRef<TrialTutorialPlayer>()->StartTutorialAsync();
    game.WaitForPage("PageFeatureUnlock");
    // The first script still holds its page, so a second start has to finish at once and leave
    // that script alone.
    EXPECT_TRUE(MakeRef<TrialTutorialPlayer>()->StartTutorialAsync().IsDone());

    MainApp::Instance().ClearUi();
    game.Until("the script to end", [&] { return first.IsDone(); });
    // The player that was running is no longer registered, although its script was cut short and
    // not played to its end.
    EXPECT_FALSE(TrialTutorialPlayer::Instance());
    game.Settle();
}

TEST_F(TutorialTest, ADialogueWhoseVoiceIsMissingGoesOnWithoutIt) {
    const Task<> dialogue = TutorialManager::ShowFullScreenDialogueAsync("Can anybody hear me?", "no such voice");
    game.WaitForPage("PageFullscreenRobotDialogue");
    // Two seconds let the words come in, so that a single tap is enough to close the dialogue.
    game.Seconds(2);
    game.Tap("continue");
    game.Await(dialogue);
    game.TakeErrors();
}

TEST_F(TutorialTest, WithoutTokensTheAutoRollTutorialOnlyHints) {
    // Set before the script starts, as the number of tokens decides whether it goes on to auto
    // roll or stays with a hint.
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::GachaponToken, 0); });
    const Task<> script = MakeRef<AutoRollTutorialPlayer>()->StartTutorialAsync();
    game.Tap("continue");
    game.WaitForPage("PageFullscreenRobotDialogue");
    TapThroughWords("continue");
    game.WaitForPage("PageCompactRobotDialogue");
    TapThroughWords("pointed");
    // Awaiting the script proves that it ends on its own after the hint, without a roll.
    game.Await(script);

    EXPECT_FALSE(GachaponController::Instance()->IsAutoRoll());
    EXPECT_EQ(game.PageStack(), std::vector<std::string>{"PageLobby"});
}

}  // namespace
}  // namespace Zorvala
