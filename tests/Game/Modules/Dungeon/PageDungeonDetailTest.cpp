/*
 * Plays dungeon battles paid for with an ad and follows the player into and out of them. A
 * replaceable ad presenter decides how each ad ends, so the tests can change the page while an ad
 * is showing or make the ad fail. The last test leaves a battle for the lobby and watches the page
 * stack to see in which order the dungeon list and the dungeon itself appear.
 */
#include "Game/Modules/Dungeon/PageDungeonDetail.h"

#include "Backend/Rules/Holdings.h"
#include "Dev/Holdings.h"
#include "Engine/Core/World.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageManager.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Platform/Ads/SandboxAds.h"
#include "Schema/Tables/DDailyDungeon.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

/// A player who turns to the next level while the ad plays.
Task<SandboxOutcome> WatchAndMoveOn(Ref<ZorvalaButton> nextLevel) {
    // The click happens before the outcome is returned, so the page has already been asked for
    // another level when the ad reports success.
    nextLevel->ClickAsync();
    co_return SandboxOutcome::Succeed;
}

Task<SandboxOutcome> Declined() {
    co_return SandboxOutcome::Fail;
}

class PageDungeonDetailTest : public GameTest {
protected:
    /// The dungeon of the seasoned account, with its keys used up.
    Ref<InstanceDungeon> KeylessDungeon() {
        const Ref<InstanceDungeon> dungeon = DungeonManager::Instance().GetAllDungeons().front();
        const int keyId = dungeon->DDailyDungeon()->IKeyId();
        Stage(game, [keyId](Backend::Play& play) {
            const int64_t keys = Backend::Holdings::Count(play.Me, ResourceType::DailyDungeonKey, keyId);
            // Adding the negative of the current count brings it to zero whatever it was: with 3
            // keys it adds -3.
            Backend::Holdings::Add(play.Me, {ResourceType::DailyDungeonKey, keyId, -keys});
        });
        return dungeon;
    }
};

TEST_F(PageDungeonDetailTest, AnAdBattleIsFoughtAtTheLevelChosenWhenTheAdEnds) {
    const Ref<InstanceDungeon> dungeon = KeylessDungeon();
    // These three conditions set up the case: no key, so play has to go through an ad; an ad still
    // allowed; and one more level open, so that the next-level button has somewhere to go.
    ASSERT_FALSE(dungeon->HasKey());
    ASSERT_TRUE(dungeon->CanWatchAds());
    ASSERT_GE(dungeon->UnlockedLevel(), dungeon->LastAttemptedLevel() + 1);

    PageOpening::OpenSimpleZorvalaPage<PageDungeonDetail>(dungeon, PageLayer::Overlay);
    const auto page = game.WaitForPage<PageDungeonDetail>();
    game.Settle();
    const auto nextLevel = page->GetNode()->Find("nextLevel")->GetComponent<ZorvalaButton>();
    // The cast is to a reference, so it throws if the installed ad service isn't the sandbox one.
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter([nextLevel](std::string) {
        return WatchAndMoveOn(nextLevel);
    });
    // The level is noted before play is tapped, since the battle that follows is itself an attempt
    // and could change what the dungeon reports.
    const int tapped = dungeon->LastAttemptedLevel();
    game.Tap("play");

    // The controller is checked before its battle is read, because the wait also polls while there
    // is no controller yet.
    game.Until("the battle", [] { return BattleController::Instance() && BattleController::Instance()->Battle(); });
    const Ref<SBattle> battle = BattleController::Instance()->Battle();
    EXPECT_EQ(battle->DungeonUsageType, DailyDungeonUsageType::Ad);
    // The level is the one chosen during the ad: if play was tapped at level 3, the battle has to
    // be at level 4.
    EXPECT_EQ(battle->Level, tapped + 1);
}

TEST_F(PageDungeonDetailTest, TheVictoryRetryAnswersOnceEvenWhenItsAdFails) {
    const Ref<InstanceDungeon> dungeon = KeylessDungeon();
    ASSERT_TRUE(dungeon->CanWatchAds());
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(dungeon, 1, DailyDungeonUsageType::Ad));
    game.Tap("selectPet");
    game.Seconds(0.5f);
    game.Tap("pet");
    game.Seconds(0.5f);
    const Ref<BattleController> battle = BattleController::Instance();
    // The scripted battle has a single step, the opponent's death, so playback leads straight to
    // the victory page.
    battle->StartCustomBattle()->AddStep(MakeRef<BattleAction>(ActionType::OpponentDead));
    battle->StartRecordPlayback();
    game.WaitForPage("PageBattleSuccess");
    game.Settle();

    int adsShown = 0;
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter([&](std::string) {
        ++adsShown;
        return Declined();
    });
    game.Tap("retry");
    game.WaitForText("Ads Unavailable");
    game.Tap("Close");
    game.Until("the dialogue to close", [&] { return !game.Sees("Ads Unavailable"); });
    // The first retry used up the one answer although its ad failed, so this tap must bring
    // neither a second ad nor the dialogue again.
    game.Tap("retry");
    // Nothing is expected to happen, so there is no event to wait for. The test gives a late ad or
    // dialogue one second to show up.
    game.Seconds(1);
    EXPECT_EQ(adsShown, 1);
    EXPECT_FALSE(game.Sees("Ads Unavailable"));
}

TEST_F(PageDungeonDetailTest, ComingBackFromItsBattleTheListHasComeInBeforeTheDungeonOpensOverIt) {
    MainApp::Instance().GoToDiscovery();
    game.Settle();
    const Ref<InstanceDungeon> dungeon = DungeonManager::Instance().GetAllDungeons().front();
    MainApp::Instance().ExitToLobbyFromDungeonBattle(dungeon);

    bool listIn = false;
    game.Until("the dungeon to open", [&] {
        for (const Ref<IPage>& page : PageManager::Instance().PageController()->Pages()) {
            const PageHandle model = page->PageModel();
            // The list's state is noted on each poll until the detail page appears. The pages are
            // walked from the bottom of the stack, so the list's value is fresh when the detail
            // page ends the wait.
            if (model->ComponentName == "PageDungeonSelection") listIn = model->HasTransitedIn();
            if (model->ComponentName == "PageDungeonDetail") return true;
        }
        return false;
    });
    EXPECT_TRUE(listIn) << "the dungeon list to have come in when the dungeon opens";
    game.WaitForPage<PageDungeonDetail>();
    EXPECT_EQ(game.PageStack(), (std::vector<std::string>{"PageLobby", "PageDungeonSelection", "PageDungeonDetail"}));
}

}  // namespace

}  // namespace Zorvala
