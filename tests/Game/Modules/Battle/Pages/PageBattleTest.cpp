/*
 * Plays the battle page inside the running app: it enters a battle, picks a pet by taps, gives the
 * controller a catch that is decided on the device and starts playback until the page takes a
 * throw. WaitForTheThrow does this for the tests about throwing, while two others repeat the steps
 * because they need to act on the page in between. Throws are observed through the battle's
 * record, whose catch answer names the ball that was used. The catchers held are set before the
 * battle is entered, so the page comes up with that stock.
 */
#include "Game/Modules/Battle/Pages/PageBattle.h"

#include "Engine/Input/SwipeArea.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Common/Views/ZorvalaResourceIconGridListView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/PlainResources.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

constexpr int kWildPet = 106;
// Handed to the fake catch as the ball to fall back on. The tests choose catcher 3, so a result of
// 1 or 3 tells whether the choice was taken into account.
constexpr int kBallWithoutCatcher = 1;

class PageBattleTest : public GameTest {
protected:
    /// Only these catchers are held, in these numbers.
    static void HoldCatchers(std::initializer_list<std::pair<int, int>> catchers) {
        // Must be a reference: the shared inventory itself is changed, and a copy would leave the
        // page with the old stock.
        auto& inventory = ZorvalaResourceManager::Instance().PetCatcherInventory();
        inventory.Reset();
        for (const auto& [typeId, quantity] : catchers) {
            // A quantity of 0 is stored as well, which gives the tests a catcher that is listed
            // but used up.
            inventory.SetResource(InstanceResourceFactory::Create<InstancePetCatcher>(typeId, quantity));
        }
    }

    /// A catch that waits for the player's throw, and is then decided on the device: caught, in the ball of the
    /// chosen catcher, or of rarity 1 without one.
    Ref<BattleController> WaitForTheThrow() {
        MainApp::Instance().GoToBattle(
            MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(kWildPet, 1, 1))));
        game.Tap("selectPet");
        // The pauses give the interface time to react to one tap before the next one needs its
        // result.
        game.Seconds(0.5f);
        game.Tap("pet");
        game.Seconds(0.5f);
        // The controller is asked for only after the battle has been entered through the taps
        // above.
        const auto battle = BattleController::Instance();
        // The order counts: the fake catch is set before the battle starts, and the pre-catch
        // action is added before playback, which then runs up to the point where it waits for the
        // throw.
        battle->SetFakeCatch(true, true, 1, kBallWithoutCatcher);
        ServerCombatManager::AddPreCatchAction(battle->StartCustomBattle(), false);
        battle->StartRecordPlayback();
        // The page takes throws before its animations have ended, so Settle follows to give the
        // tests a page at rest.
        game.Until("the catch controls", [] { return PageManager::Find<PageBattle>()->IsTakingThrows(); });
        game.Settle();
        return battle;
    }

    // Looks the button up afresh in the open page, which therefore has to exist when this is
    // called.
    static Ref<ZorvalaButton> Button(const std::string& id) {
        return PageManager::Find<PageBattle>()->GetNode()->Find(id)->GetComponent<ZorvalaButton>();
    }

    /// The ball that the throw was decided with, or none before the throw.
    static std::optional<int> ThrownBall(const Ref<BattleController>& battle) {
        // The answer is absent until a throw has been decided, so "not thrown" stays distinct from
        // any rarity.
        const auto& answer = battle->Record()->SCatch;
        return answer ? std::optional(answer->BallRarity) : std::nullopt;
    }
};

TEST_F(PageBattleTest, ThePlayersSideShowsItsPetWithItsNameAndPowerBesideItsHealthAndTheCatchEmptiesTheRound) {
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(kWildPet, 1, 1))));
    game.Tap("selectPet");
    game.Seconds(0.5f);
    game.Tap("pet");
    game.Seconds(0.5f);
    const auto page = PageManager::Find<PageBattle>();
    // Joins the texts beneath a node with bars on both sides. Two texts A and B give "|A|B|", so
    // searching for "|A|" finds only a whole text and not a part of a longer one; a single empty
    // text gives "||".
    const auto texts = [&](const std::string& id) {
        std::string all = "|";
        for (const auto& text : page->GetNode()->Find(id)->GetComponentsInChildren<Text>(true))
            all += text->Value() + "|";
        return all;
    };

    // These pets are made for the page alone and put in directly, so the expected names and powers
    // do not depend on which pet the taps chose.
    const auto mine = MakeRef<BattlePet>(MakeRef<InstancePet>(101, 5, 1), BattlePet::kPlayerIndex);
    const auto theirs = MakeRef<BattlePet>(MakeRef<InstancePet>(1006, 5, 1), 1);
    page->SetPetUi(mine, true);
    page->SetPetUi(theirs, false);
    EXPECT_EQ(page->PlayerPetViewUi()->Pet, mine->InstancePet());
    // The player's pet is named by its pet view's info panel, which writes its power without grouping.
    const std::string power = std::to_string(mine->InstancePet()->GetCombatPower());
    EXPECT_NE(texts("mine").find("|" + mine->InstancePet()->Name() + "|"), std::string::npos) << texts("mine");
    EXPECT_NE(texts("mine").find("| CP " + power + "|"), std::string::npos) << texts("mine");
    // Searched without bars, unlike the player's side: the name may stand within a longer text
    // here.
    EXPECT_NE(texts("theirs").find(theirs->InstancePet()->Name()), std::string::npos);
    // Another pet chosen, a fused one, takes the place of the first one's name and power with its own.
    const auto fused = MakeRef<BattlePet>(
        MakeRef<InstancePet>(ZorvalaResourceManager::Instance().PetFusionInventory().GetAll().front()),
        BattlePet::kPlayerIndex);
    // Nothing is cleared by hand in between, so the page itself must replace the first pet's
    // texts.
    page->SetPetUi(fused, true);
    EXPECT_NE(texts("mine").find("|" + fused->InstancePet()->Name() + "|"), std::string::npos) << texts("mine");
    // For a fused pet the expected power is read from its fusion.
    EXPECT_NE(texts("mine").find("| CP " + std::to_string(fused->InstancePet()->PetFusion()->GetCombatPower()) + "|"),
              std::string::npos)
        << texts("mine");

    page->SetTurnCount(3, 10);
    // The text's value keeps its colour markup, so the tags belong to the expected string: the
    // current round is coloured, the total is plain.
    EXPECT_EQ(texts("round"), "|ROUND <color=#00ff00>3</color> / 10|");

    const auto battle = BattleController::Instance();
    battle->SetFakeCatch(true, true, 1, kBallWithoutCatcher);
    ServerCombatManager::AddPreCatchAction(battle->StartCustomBattle(), false);
    battle->StartRecordPlayback();
    // Waits for the button itself to become usable, which marks the change from fighting to
    // catching that the checks below are about.
    game.Until("the catch controls", [&] { return Button("catch")->Button()->Interactable(); });
    EXPECT_FALSE(page->PlayerPetViewUi()->IsActive());
    // One text that is still there but empty; had the text been removed, the result would be a
    // single bar.
    EXPECT_EQ(texts("round"), "||");
    EXPECT_TRUE(page->RoundLeftRect->IsActive()) << "the round's place stays, only its words go";
}

// The catch button can be pressed as soon as it comes in, while the catcher button is still on its way.
TEST_F(PageBattleTest, TheCatchButtonIsLiveBeforeTheCatcherButtonHasComeIn) {
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(kWildPet, 1, 1))));
    game.Tap("selectPet");
    game.Seconds(0.5f);
    game.Tap("pet");
    game.Seconds(0.5f);
    std::optional<bool> liveWhenTheCatcherCameIn;
    // Registered before playback starts, so the first time the catcher button finishes coming in
    // cannot be missed.
    Button("catcherItem")->Transitable->TransitInEndedEvt.Add(Button("catcherItem"), [&] {
        // Only the first arrival is kept. A later one could find the catch button live anyway and
        // would hide a late start.
        if (!liveWhenTheCatcherCameIn) liveWhenTheCatcherCameIn = Button("catch")->Button()->Interactable();
    });
    const auto battle = BattleController::Instance();
    battle->SetFakeCatch(true, true, 1, kBallWithoutCatcher);
    ServerCombatManager::AddPreCatchAction(battle->StartCustomBattle(), false);
    battle->StartRecordPlayback();
    game.Until("the catcher button", [&] { return liveWhenTheCatcherCameIn.has_value(); });
    EXPECT_TRUE(*liveWhenTheCatcherCameIn);
    // Lets the remaining transitions run out while the local that the handler writes to still
    // exists.
    game.Settle();
}

TEST_F(PageBattleTest, TheCatcherPickerThrowsOnlyTheCatcherThatIsChosen) {
    // One catcher that is used up and one that can be thrown: the picker must leave out the first
    // and offer the second.
    HoldCatchers({{1, 0}, {3, 2}});
    const auto battle = WaitForTheThrow();

    game.Tap("catcherItem");
    auto picker = game.WaitForPage<PageResourceSelection>();
    EXPECT_FALSE(picker->GetResourceRectIfVisible(ResourceType::PetCatcher, 1)) << "a catcher that is used up";
    // Confirms with nothing chosen, which must close the picker and no more.
    game.Tap("Confirm");
    game.WaitUntilGone("PageResourceSelection");
    // A wrongly started throw would need time to reach the record, so a second passes before its
    // absence is checked.
    game.Seconds(1);
    EXPECT_EQ(ThrownBall(battle), std::nullopt) << "confirming nothing throws nothing";

    game.Tap("catcherItem");
    picker = game.WaitForPage<PageResourceSelection>();
    // The picker was opened again, so the icon comes from the new page and not from the one that
    // has closed.
    game.Tap(picker->GetResourceRectIfVisible(ResourceType::PetCatcher, 3)->Button->GetNode());
    game.Tap("Confirm");
    game.Until("the throw", [&] { return ThrownBall(battle).has_value(); });
    // A 3 and not the fallback 1 shows that the chosen catcher decided the ball.
    EXPECT_EQ(ThrownBall(battle), 3);
    game.WaitForPage("PageBattleSuccess");
}

TEST_F(PageBattleTest, AThrowReportedBeforeTheBattleTakesTheFirstOneReplacesItsCatcher) {
    HoldCatchers({{3, 2}});
    const auto battle = WaitForTheThrow();

    game.Tap("catcherItem");
    const auto picker = game.WaitForPage<PageResourceSelection>();
    game.Tap(picker->GetResourceRectIfVisible(ResourceType::PetCatcher, 3)->Button->GetNode());
    // A swipe, and before the next frame the chosen catcher.
    PageManager::Find<PageBattle>()->CatchAreaRect->GetComponent<SwipeArea>()->SwipedEvt(Swipe{.Angle = 90});
    picker->Data().ConfirmCallback(picker);
    game.Until("the throw", [&] { return ThrownBall(battle).has_value(); });
    EXPECT_EQ(ThrownBall(battle), 3);
    game.WaitForPage("PageBattleSuccess");
}

TEST_F(PageBattleTest, WithoutCatchersTheBallIsThrownByATapOrAnUpwardSwipeAlone) {
    // Both catchers are known but used up, so the button that opens the picker must be disabled
    // and a throw must do without one.
    HoldCatchers({{1, 0}, {2, 0}});
    const auto battle = WaitForTheThrow();
    const Ref<ZorvalaButton> item = Button("catcherItem");
    EXPECT_TRUE(item->IsDisabled());
    EXPECT_FALSE(item->Button()->Interactable());

    // Sideways first, then down: y grows upwards here, so going from 1100 to 500 is a downward
    // swipe.
    game.Swipe({300, 800}, {800, 800});
    game.Swipe({540, 1100}, {540, 500});
    game.Seconds(1);
    EXPECT_EQ(ThrownBall(battle), std::nullopt) << "a swipe sideways or down";

    // Goes 600 up and 20 to the side, about 2 degrees off the vertical, so an upward swipe need
    // not be perfectly straight.
    game.Swipe({540, 500}, {560, 1100});
    game.Until("the throw", [&] { return ThrownBall(battle).has_value(); });
    EXPECT_EQ(ThrownBall(battle), kBallWithoutCatcher);
    game.WaitForPage("PageBattleSuccess");
}

}  // namespace

}  // namespace Zorvala
