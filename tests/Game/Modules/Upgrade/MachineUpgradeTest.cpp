/*
 * Drives the upgrade pages of the active machine through a running game and checks what the player
 * sees and what the model holds afterwards. A test that taps first stages levels, gold or lives in
 * the backend, then opens a page on the machine, taps by button name or by rectangle, and waits
 * for pages or levels to change. Staging comes before opening, so that the page is built from the
 * staged state.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetUpgradeView.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/DropRates/GachaponDropRateView.h"
#include "Game/Modules/Upgrade/PageGachaponDetail.h"
#include "Game/Modules/Upgrade/PageGachaponUpgradeAnimation.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class MachineUpgradeTest : public GameTest {
protected:
    static Ref<InstanceGachapon> Machine() { return GachaponInventory::Instance().CurrentActive(); }

    // Opens the page for the active machine on the overlay layer and hands it back once the wait
    // for it is over, so a caller can tap or search it at once.
    template <class Page>
    Ref<Page> Open() {
        PageOpening::OpenSimpleZorvalaPage<Page>(Machine(), PageLayer::Overlay);
        return game.WaitForPage<Page>();
    }

    /// Sets the level of the last pet of the album, and gives the gold to raise it.
    void PrepareLastPet(int levelsBelowTop) {
        const Ref<InstancePet> pet = Machine()->GetAllPets().back();
        Stage(game, [&](Backend::Play& play) {
            // Counted down from the pet's own top: 0 puts it at the top level, 1 leaves a single
            // upgrade to make.
            Backend::Staging::SetPetLevel(play, pet->PetId(), pet->MaxLevel() - levelsBelowTop);
            Backend::Staging::SetItem(play, ItemType::Gold, 900'000'000);
        });
    }
};

TEST_F(MachineUpgradeTest, TheLevelThatBringsTheBossClosesThePage) {
    const int machineId = Machine()->GachaponId();
    // The machine stands one level below its top and the last pet one below its own, so a single
    // tap is all that separates this start from the boss.
    const int level = Machine()->MaxLevel() - 1;
    Stage(game, [&](Backend::Play& play) { Backend::Staging::ReachMachine(play, machineId, level); });
    PrepareLastPet(1);

    game.Tap(Open<PagePetUpgrade>()->GetUpgradeButtonRect(Machine()->GetAllPets().back()->PetId()));
    game.WaitUntilGone("PagePetUpgrade");
    EXPECT_TRUE(GachaponInventory::Instance().CanFightBoss());
}

TEST_F(MachineUpgradeTest, ADisabledPageNeitherUpgradesNorCloses) {
    PrepareLastPet(1);
    const Ref<InstancePet> pet = Machine()->GetAllPets().back();
    const auto page = Open<PagePetUpgrade>();
    page->Disable();

    game.Tap(page->GetUpgradeButtonRect(pet->PetId()));
    game.Tap("close");
    // Nothing is expected to happen, so there is no event to wait for; a second of play gives a
    // wrongly accepted tap time to show.
    game.Seconds(1);
    EXPECT_FALSE(pet->IsMaxLevel());
    EXPECT_TRUE(game.IsOpen("PagePetUpgrade"));
}

// The backdrop follows the pets; the level-up itself plays on the pet in the lobby's scene.
TEST_F(MachineUpgradeTest, TheBackdropPlaysNoLevelUpOfItsOwn) {
    // Two levels below the top, so the awaited upgrade does not also take the pet to its top
    // level.
    PrepareLastPet(2);
    const Ref<InstancePet> pet = Machine()->GetAllPets().back();
    const auto page = Open<PagePetUpgrade>();
    const auto backdrop = page->GetNode()->Find("stage")->GetComponentsInChildren<PetViewUi>();
    const auto shown = std::ranges::find_if(backdrop, [&](const auto& view) { return view->Pet == pet; });
    ASSERT_NE(shown, backdrop.end());

    const int level = pet->CurrentLevel();
    game.Tap(page->GetUpgradeButtonRect(pet->PetId()));
    game.Until("the level-up", [&] { return pet->CurrentLevel() > level; });
    EXPECT_FALSE((*shown)->GetNode()->Find("levelUp")->GetComponent<ParticleEmitter>()->IsPlaying());
}

// The answer's holdings refresh the page while the card still waits for it: the card goes on showing the pet whose
// level-up and reward it is about to play.
TEST_F(MachineUpgradeTest, ACardKeepsItsPetWhileItsUpgradeIsAnswered) {
    PrepareLastPet(1);
    const Ref<InstancePet> pet = Machine()->GetAllPets().back();
    const auto page = Open<PagePetUpgrade>();
    const auto cards = page->GetNode()->GetComponentsInChildren<PetUpgradeView>();
    const auto card = std::ranges::find_if(cards, [&](const auto& each) { return each->Pet() == pet; });
    ASSERT_NE(card, cards.end());

    game.Tap((*card)->UpgradeButtonRect());
    game.Until("the level-up", [&] { return pet->IsMaxLevel(); });
    // The level has already changed here; the half second lets the refresh pass through the page
    // while the test still holds the same card.
    game.Seconds(0.5f);
    EXPECT_EQ((*card)->Pet()->PetId(), pet->PetId());
}

TEST_F(MachineUpgradeTest, ARepairGoesStraightOnIntoTheUpgrade) {
    PrepareLastPet(0);
    Stage(game, [](Backend::Play& play) { play.Me.Lives = 1; });
    const int level = Machine()->CurrentLevel();
    Open<PageGachaponDetail>();

    game.Tap("Repair");
    game.WaitForPage<PageGachaponUpgradeAnimation>();
    game.Tap("Continue");
    game.WaitUntilGone("PageGachaponUpgradeAnimation");
    EXPECT_TRUE(GachaponInventory::Instance().IsLifeFull());
    EXPECT_EQ(Machine()->CurrentLevel(), level + 1);
    // The text names the level after the one reached: from level 4 the machine goes to 5, and the
    // test looks for "Lv. 6".
    EXPECT_TRUE(game.Sees("Lv. " + std::to_string(level + 2)));
}

// The machines level up free of charge, so the row of an upgrade holds no price until lives are missing.
TEST_F(MachineUpgradeTest, TheCostRowShowsForAFreeUpgradeAndForARepair) {
    for (const int lives : {3, 1}) {
        Stage(game, [&](Backend::Play& play) { play.Me.Lives = lives; });
        const Ref<Node> cost = Open<PageGachaponDetail>()->GetNode()->Find("cost");
        EXPECT_TRUE(cost->IsActive()) << lives;
        EXPECT_EQ(cost->GetComponentsInChildren<ZorvalaResourceIconView>().size(),
                  Machine()->UpgradeAndRepairCost().size())
            << lives;
        // A row with nothing to pay takes no room, so the card shows no empty band above its button.
        EXPECT_EQ(cost->Size().Y > 0, lives < 3) << lives;
        // Closed and waited for, so that the next round opens a page built with its own number of
        // lives.
        game.Tap("close");
        game.WaitUntilGone("PageGachaponDetail");
    }
}

// The celebration shows the shares that the card showed, one number for each level.
TEST_F(MachineUpgradeTest, TheCelebrationCountsFromTheCardsSharesToItsNextOnes) {
    PrepareLastPet(0);
    const auto card = Open<PageGachaponDetail>();
    const auto textOf = [](const Ref<Component>& page, const char* row, const char* part = nullptr) {
        Ref<Node> node = page->GetNode()->Find(row);
        if (part) node = node->Find(part);
        return node->GetComponent<Text>()->Value();
    };
    const std::string petsNext = textOf(card, "pets", "nextRate");
    const std::string gamesNext = textOf(card, "games", "nextRate");
    // Were the two shares equal, the celebration could end on the right number without having
    // counted at all.
    ASSERT_NE(petsNext, textOf(card, "pets", "rate"));

    game.Tap("Upgrade");
    const auto celebration = game.WaitForPage<PageGachaponUpgradeAnimation>();
    game.Seconds(3);
    EXPECT_EQ(textOf(celebration, "pet"), petsNext);
    EXPECT_EQ(textOf(celebration, "game"), gamesNext);
}

TEST_F(MachineUpgradeTest, DropSharesAddUpAndTheTopLevelHasNoNextColumn) {
    const auto view =
        Instantiate<GachaponDropRateView>("Widget/GachaponDropRateView", Open<PageGachaponDetail>()->GetNode());
    for (const bool isTop : {false, true}) {
        // One view is filled twice, first at level 1 and then at the top, so the second round also
        // covers going from a filled next column to none.
        view->SetData(MakeRef<InstanceGachapon>(1, isTop ? Machine()->MaxLevel() : 1));
        float current = 0;
        float next = 0;
        for (const GachaponDropRatesItemViewModel& row : view->Models()) {
            current += row.CurrentRate;
            next += row.NextRate;
        }
        // Shares are fractions of one: the next ones add up to 1 below the top and to 0 at it,
        // within a tolerance for adding floats.
        EXPECT_NEAR(current, 1, 1e-5);
        EXPECT_NEAR(next, isTop ? 0 : 1, 1e-5);
        EXPECT_EQ(game.Sees("Max Level"), isTop);
    }
}

}  // namespace
}  // namespace Zorvala
