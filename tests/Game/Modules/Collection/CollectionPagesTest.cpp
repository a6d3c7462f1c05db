/*
 * Walks through the album, codex, evolution, recipe, fusion and spotted pages by opening them and
 * tapping, then compares what they show with the inventory, the achievements and the server's
 * counts. Tests that need certain holdings stage them on the server before the page opens, because
 * the page works from what is there at that time. The tests that count claims add a handler to the
 * claim event, which tells a single claim from a repeated one.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Reach.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Common/Views/ZorvalaResourceIconGridListView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Achievement/AutoClaimManager.h"
#include "Game/Modules/Adventure/StageManager.h"
#include "Game/Modules/Collection/PageBossAppearAnimation.h"
#include "Game/Modules/Collection/PagePetAlbum.h"
#include "Game/Modules/Collection/PagePetCodex.h"
#include "Game/Modules/Collection/PagePetCollection.h"
#include "Game/Modules/Collection/PagePetSpotted.h"
#include "Game/Modules/Fusion/PagePetFusion.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Game/Modules/PetGrowth/PagePetEvolve.h"
#include "Game/Modules/PetGrowth/PagePetRecipeFuse.h"
#include "Schema/Enums.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetAlbum.h"
#include "Support/GameTest.h"

namespace Zorvala {

using CollectionPages = GameTest;

TEST_F(CollectionPages, ACategoryHoldsAndCountsOnlyThePetsOfTheElement) {
    const auto pets = PetInventory::Instance().GetAll();
    const auto fire = PagePetCollection::GetCategoryModels("Owned", pets, Element::Fire);
    ASSERT_GT(fire.Count(), 0);
    for (const auto& cell : fire.Items) EXPECT_EQ(cell.Data->Data->Element(), Element::Fire);
    // The second part of the category is its count written as text, so it has to agree with the
    // cells that were kept.
    EXPECT_EQ(fire.Category.second, std::to_string(fire.Count()));
    // Element::None works as no filter at all: each pet stays in, whatever its element.
    EXPECT_EQ(PagePetCollection::GetCategoryModels("Owned", pets, Element::None).Count(), std::ssize(pets));
}

TEST_F(CollectionPages, PressingAPetOfTheAlbumOpensItsDetailBeforeTheFingerLifts) {
    PageOpening::OpenSimpleZorvalaPage<PagePetAlbum>(MakeRef<InstancePetAlbum>(1), PageLayer::Overlay);
    const Ref<Node> album = game.WaitForPage<PagePetAlbum>()->GetNode();
    game.Settle();
    const Ref<PetViewUi> slot = album->GetComponentInChildren<PetViewUi>();
    ASSERT_TRUE(slot && slot->Pet);
    // The touch point is worked out while the album is on top, because the release is sent to the
    // same spot after the detail page has opened over it.
    const std::optional<Vec2> point = TouchPoint(slot->Button()->GetNode());
    ASSERT_TRUE(point);

    game.Send({.Type = InputEvent::Kind::PointerDown, .Position = *point});
    const auto detail = game.WaitForPage<PagePetDetailLite>();
    // The page was already awaited between press and release, which shows that the press alone
    // opens it. The release must not then open a second one.
    game.Send({.Type = InputEvent::Kind::PointerUp, .Position = *point});
    game.Settle();
    EXPECT_EQ(detail->Data().Data.first, slot->Pet);
    EXPECT_EQ(game.PageStack().back(), "PagePetDetailLite") << "one page for one press";
}

TEST_F(CollectionPages, APetThePlayerHasNotGotIsShownGreyOnTheEvolutionAndRecipePages) {
    // An id of zero or below stands for no pet, so a pet with nothing to evolve into is passed
    // over instead of counting as one not held.
    const auto notHeld = [](int petId) { return petId > 0 && !PetInventory::Instance().GetResourceByTypeId(petId); };
    const auto pets = PetInventory::Instance().GetAll();
    const auto evolving =
        std::ranges::find_if(pets, [&](const auto& pet) { return notHeld(pet->DPet()->IEvolvePetId()); });
    ASSERT_NE(evolving, pets.end());
    const auto recipes = InstancePetRecipe::GetAll();
    const auto recipe = std::ranges::find_if(recipes, [&](const auto& each) { return notHeld(each->PetId()); });
    ASSERT_NE(recipe, recipes.end());

    // The openers capture the iterators by reference and run later, in the loop, so the two lists
    // the iterators point into must stay alive and unchanged until then.
    const std::pair<const char*, std::function<void()>> pages[] = {
        {"PagePetEvolve", [&] { PageOpening::OpenSimpleZorvalaPage<PagePetEvolve>(*evolving, PageLayer::Overlay); }},
        {"PagePetRecipeFuse",
         [&] { PageOpening::OpenSimpleZorvalaPage<PagePetRecipeFuse>(*recipe, PageLayer::Overlay); }},
    };
    for (const auto& [name, open] : pages) {
        open();
        const Ref<Node> page = game.WaitForPage(name)->PageObject();
        game.Settle();
        // The search is limited to the node of the new pet, so a grey picture elsewhere on the
        // page does not count. One grey picture under it is enough.
        const auto pictures = page->Find("new")->GetComponentsInChildren<Image>();
        EXPECT_TRUE(std::ranges::any_of(pictures, [](const Ref<Image>& picture) {
            return picture->Material().GreyscaleBlend > 0;
        })) << name;
    }
}

TEST_F(CollectionPages, ABossLeavesByItself) {
    PageOpening::OpenSimpleZorvalaPage<PageBossAppearAnimation>(PetInventory::Instance().GetPet(106),
                                                                PageLayer::Overlay);
    game.WaitForPage<PageBossAppearAnimation>();
    // After a second the page must still be there, so it cannot pass by closing at once. From then
    // on nothing is tapped, and it has to go on its own.
    game.Seconds(1);
    EXPECT_TRUE(game.IsOpen("PageBossAppearAnimation"));
    game.WaitUntilGone("PageBossAppearAnimation");
}

TEST_F(CollectionPages, ASpottedPetLeadsToItsBattle) {
    // The fetch is awaited so that the stage data has arrived before the page opens.
    game.Await(StageManager::Instance().ApiFetchStage());
    PageOpening::OpenPage<PagePetSpotted>(PageLayer::Dialogue);
    game.WaitForPage<PagePetSpotted>();
    game.Tap("pet");
    game.WaitForPage("PageBattle");
}

TEST_F(CollectionPages, AFusionWritesItsCostsWithoutSeparators) {
    // Both amounts are above a thousand, where a separator would show: the page has to write 1500,
    // not 1,500.
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::Gold, 50000);
        Backend::Staging::SetItem(play, ItemType::PetFusionToken, 1500);
    });
    PageOpening::OpenPage<PagePetFusion>(PageLayer::Dialogue);
    game.WaitForPage<PagePetFusion>();
    game.WaitForText("0/1500");
    game.Tap("essence");
    const auto picker = game.WaitForPage<PageResourceSelection>();
    game.Tap(picker->GetResourceRectIfVisible(ResourceType::PetEssence, 1)->Button->GetNode());
    game.Tap("Confirm");
    // Choosing one essence moves the first number from 0 to 2, while the second remains the 1500
    // tokens staged above. The gold is looked for as plain digits too, 10000 and not 10,000.
    game.WaitForText("2/1500");
    EXPECT_TRUE(game.Sees("10000"));
}

TEST_F(CollectionPages, AFusionShortOfEverythingComplainsOfTheGold) {
    // Gold and tokens are both at zero, so either complaint would be justified. The test settles
    // which one is heard: the gold, without the one about the resource.
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::Gold, 0);
        Backend::Staging::SetItem(play, ItemType::PetFusionToken, 0);
    });
    PageOpening::OpenPage<PagePetFusion>(PageLayer::Dialogue);
    game.WaitForPage<PagePetFusion>()->SetPreview(Picture(8, 8));
    game.Tap("essence");
    const auto picker = game.WaitForPage<PageResourceSelection>();
    game.Tap(picker->GetResourceRectIfVisible(ResourceType::PetEssence, 1)->Button->GetNode());
    game.Tap("Confirm");
    game.Tap("fuse");
    game.WaitForText("Does not have gold");
    EXPECT_FALSE(game.Sees("Does not have resource"));
}

TEST_F(CollectionPages, TheCodexClaimsTheAlbumsOfTheTabShownAndNoOthers) {
    Stage(game, [](Backend::Play& play) { Backend::Staging::Give(play, "2:1:1|2:2:1|2:3:1|2:4:1|2:5:1"); });
    const AchievementManager& achievements = AchievementManager::Instance();
    // Both lists are taken before the codex opens, so the same albums can be followed through
    // their claim afterwards.
    const auto machineAlbums = achievements.GetClaimablePetAlbums(PetAlbumType::Gachapon);
    const auto discoveryAlbums = achievements.GetClaimablePetAlbums(PetAlbumType::Discovery);
    // Two or more machine albums show that the tab claims all of its own and not just the first.
    // Exactly one discovery album lets the count rise by one later.
    ASSERT_GE(machineAlbums.size(), 2U);
    ASSERT_EQ(discoveryAlbums.size(), 1U);
    int claimsTold = 0;
    AutoClaimManager::Instance().PetAlbumCompletionClaimEvt.Add([&] { ++claimsTold; });
    // The alert is looked up below the tab's own node, since each tab has a node of that name.
    const auto badge = [](const Ref<Node>& page, const char* tab) {
        return page->Find(tab)->Find("alert")->IsActive();
    };

    PageOpening::OpenPage<PagePetCodex>(PageLayer::Dialogue);
    const Ref<Node> codex = game.WaitForPage<PagePetCodex>()->GetNode();
    game.Settle();
    for (const auto& album : machineAlbums) EXPECT_TRUE(album->Claimed()) << album->DPetAlbum()->IAlbumId();
    EXPECT_FALSE(discoveryAlbums.front()->Claimed()) << "an album of another tab waits for its tab";
    // The event comes once for each album, not once for each tab. With two machine albums the
    // count stands at 2 here and at 3 after the discovery tab.
    EXPECT_EQ(claimsTold, std::ssize(machineAlbums));
    EXPECT_FALSE(badge(codex, "machineAlbums"));
    EXPECT_TRUE(badge(codex, "discovery"));

    game.Tap("Discovery");
    game.Settle();
    EXPECT_TRUE(discoveryAlbums.front()->Claimed());
    EXPECT_EQ(claimsTold, std::ssize(machineAlbums) + 1);
    EXPECT_FALSE(badge(codex, "discovery"));
}

TEST_F(CollectionPages, TheCodexSwitchesAutoRollOffBeforeItClaimsAndOnlyThen) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const auto albums = AchievementManager::Instance().GetClaimablePetAlbums(PetAlbumType::Gachapon);
    ASSERT_FALSE(albums.empty());
    // The first opening has albums to claim and must stop the auto roll; the second has none and
    // must leave it running. Both start with the auto roll on, so the albums alone make the
    // difference.
    for (int opening = 0; opening < 2; ++opening) {
        machine->ToggleAuto();
        ASSERT_TRUE(machine->IsAutoRoll());
        PageOpening::OpenPage<PagePetCodex>(PageLayer::Dialogue);
        game.WaitForPage<PagePetCodex>();
        game.Settle();
        for (const auto& album : albums) EXPECT_TRUE(album->Claimed()) << album->DPetAlbum()->IAlbumId();
        // The second time there is nothing left to claim.
        EXPECT_EQ(machine->IsAutoRoll(), opening == 1) << "opening " << opening;
        game.Tap("close");
        game.WaitUntilGone("PagePetCodex");
        // The auto roll is a toggle, so it is flipped only if still on. After the first opening it
        // is already off, and a blind toggle would switch it on and make the one at the top of the
        // loop switch it off.
        if (machine->IsAutoRoll()) machine->ToggleAuto();
    }
}

TEST_F(CollectionPages, AClaimableAlbumClaimsItselfOnceWhenItsPageOpens) {
    // One album object serves both openings, so the second finds it already claimed.
    const auto album = MakeRef<InstancePetAlbum>(2);
    ASSERT_TRUE(album->CanClaim());
    // The gems are read from the server's side, so the reward is checked where it is credited and
    // not where it is shown.
    const int64_t gems = ServerCount(game, ItemType::Gem);
    int claimsTold = 0;
    AutoClaimManager::Instance().PetAlbumCompletionClaimEvt.Add([&] { ++claimsTold; });
    for (int opening = 0; opening < 2; ++opening) {
        PageOpening::OpenSimpleZorvalaPage<PagePetAlbum>(album, PageLayer::Overlay);
        game.WaitForPage<PagePetAlbum>();
        game.Settle();
        EXPECT_TRUE(album->Claimed());
        // The sum is the same in both rounds: with 100 gems at the start it is 120 after the first
        // opening and still 120 after the second.
        EXPECT_EQ(ServerCount(game, ItemType::Gem), gems + 20) << "opening " << opening;
        EXPECT_EQ(claimsTold, 1);
        game.Tap("close");
        game.WaitUntilGone("PagePetAlbum");
    }
}

}  // namespace Zorvala
