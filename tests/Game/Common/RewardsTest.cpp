/*
 * Follows rewards from their text to the HUD: how displays are combined, which page they open, how
 * chests are claimed, how amounts count up on the fly-out layer and when the HUD pause ends. A
 * typical page test starts the presentation, waits for the page by name, taps its button and
 * awaits the task, which finishes once the player has collected. App, managers and in-process
 * server are shared by the steps of a test, so pages have to be closed and network hooks removed
 * before the locals they refer to go out of scope.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "Backend/Staging.h"
#include "Base/Format.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/CollectResourceAnimation.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Rewards/CombineRewardDisplays.h"
#include "Game/Common/Rewards/PageCollectMultiplePet.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectPetQuick.h"
#include "Game/Common/Rewards/PageCollectResource.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Common/RewardsFixture.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/PageAutoRollBlocker.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/MiniGame/PetFrenzy/PageMiniGamePetFrenzy.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DItem.h"
#include "Schema/Tables/DPet.h"
#include "Schema/TestDatabase.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

using RewardsTest = RewardsFixture;

TEST(RewardGridTest, CentresALastRowThatIsNotFull) {
    // Five icons in three columns with cells of 100 by 120. The two rows lie 120 apart around the
    // middle, at 60 and -60. The full row stands at -100, 0 and 100; the two icons left over are
    // centred at -50 and 50 instead of starting under the first column.
    const std::vector<Vec2> slots{{-100, 60}, {0, 60}, {100, 60}, {-50, -60}, {50, -60}};
    EXPECT_EQ(CollectResourceAnimation::GetGridLayoutPositions(5, 3, {100, 120}, {}), slots);
}

TEST_F(RewardsTest, AGridThatShrinksIntoItsRoomKeepsItsColumns) {
    // Ten rewards on the page, whose grid is given a room and three columns: rows of 3, 3, 3 and 1.
    Present("1:1:1|1:2:1|1:3:1|1:4:1|1:5:1|1:6:1|1:7:1|1:8:1|1:9:1|1:10:1").Forget();
    game.WaitForPage("PageCollectResource");
    game.Until("the icons to land", [] {
        const auto page = PageManager::Find<PageCollectResource>();
        return page && page->PageModel()->HasTransitedIn();
    });
    game.Seconds(0.5f);
    // Icons are grouped by their height on the page. Rounding keeps tiny float differences from
    // splitting one row into two.
    std::map<float, int> rows;
    for (const auto& icon :
         PageManager::Find<PageCollectResource>()->GetNode()->GetComponentsInChildren<ZorvalaResourceIconView>()) {
        // Icons that carry no reward display are not part of the grid's contents and are left out
        // of the count.
        if (icon->RewardDisplay) ++rows[std::round(icon->GetNode()->AnchoredPosition().Y)];
    }
    std::vector<int> perRow;
    // The map sorts heights upwards and Y grows towards the top, so walking it backwards lists the
    // top row first and the row with the single icon last.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) perRow.push_back(row->second);
    EXPECT_THAT(perRow, testing::ElementsAre(3, 3, 3, 1));
    game.Tap("collect");
    WaitForTheHud();
}

TEST_F(RewardsTest, TheHudMovesOnlyWhenTheLastPauseEndsAndSurvivesHugeAmounts) {
    SetGold(100);
    // Two pauses overlap here. Releasing the first must leave the counter at 100, because the
    // second still holds it.
    TopMenuPause first = TopMenuPause::Take(), second = TopMenuPause::Take();
    SetGold(5'000'000'000);
    first.Release();
    EXPECT_EQ(Hud().GoldAmount, 100);
    second.Release();
    // Five billion does not fit a signed 32-bit number. The fly-out text stops at the largest one,
    // 2,147,483,647, rather than wrapping to a wrong or negative amount.
    EXPECT_EQ(FlyOutGold(), "2,147,483,647");
}

TEST_F(RewardsTest, CombiningKeepsConvertedAndUnconvertedPartsApartInTheFirstDisplayOfEachKind) {
    const RewardDisplayList rewards = Rewards("1:9:1|1:1:50|1:9:2|1:9:4");
    // This marks the entry "1:9:2" as converted, leaving 1 and 4 of item 9 as they were. The
    // combined display must then read 1 + 2 + 4 = 7 won, 1 + 4 = 5 not converted, and 2 tokens
    // from the conversion.
    rewards[2]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::GachaponToken, 2));
    const CombinedRewardDisplays combined = CombineRewardDisplays(rewards);
    // Keys come in order of first appearance, item 9 before item 1, not sorted by id.
    ASSERT_EQ(combined.Keys(), (std::vector<RewardDisplayKey>{{ResourceType::Item, 9}, {ResourceType::Item, 1}}));
    // The combined values are the first displays of the list themselves, changed in place. Anyone
    // who still holds the input list sees rewards[0] grow from 1 to 7.
    EXPECT_EQ(combined.Values(), (RewardDisplayList{rewards[0], rewards[1]}));
    EXPECT_EQ(rewards[0]->Resource()->ToServerString(), "1:9:7");
    EXPECT_EQ(rewards[0]->UnConvertedResource()->Quantity(), 5);
    EXPECT_EQ(rewards[0]->ConvertedResource(), rewards[2]->ConvertedResource());
    EXPECT_EQ(rewards[0]->ConvertedResource()->Quantity(), 2);
    // The part not converted starts as a copy, so the reward as won does not move with it.
    EXPECT_NE(rewards[1]->UnConvertedResource(), rewards[1]->Resource());
    EXPECT_EQ(rewards[1]->UnConvertedResource()->ToServerString(), "1:1:50");
}

TEST_F(RewardsTest, AFrenzyMergesEachPetOnceWithItsConvertedAndUnconvertedParts) {
    // New, then converted into 5 of A, then into 3 of B: converted parts add up whatever they became.
    RewardDisplayList rewards = Rewards("2:101:1|2:101:1|2:101:1");
    rewards[1]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::Gold, 5));
    rewards[2]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::Gem, 3));
    RewardDisplayList merged = PageMiniGamePetFrenzy::CombineRewardDisplays(rewards).Values();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->Resource()->ToServerString(), "2:101:3");
    EXPECT_EQ(merged[0]->UnConvertedResource()->ToServerString(), "2:101:1");
    // The sum keeps the kind of the first conversion: 5 gold and 3 gems become 8 of item 1.
    EXPECT_EQ(merged[0]->ConvertedResource()->ToServerString(), "1:1:8");

    // Converted into 1 of X, then new: the second display's pet is the part not converted.
    rewards = Rewards("2:101:1|2:101:1");
    rewards[0]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::Gem, 1));
    merged = PageMiniGamePetFrenzy::CombineRewardDisplays(rewards).Values();
    EXPECT_EQ(merged[0]->Resource()->ToServerString(), "2:101:2");
    EXPECT_EQ(merged[0]->ConvertedResource()->ToServerString(), "1:2:1");
    // Here the part not converted is the second display's own resource, not a copy, so a later
    // change to either would show in both.
    EXPECT_EQ(merged[0]->UnConvertedResource(), rewards[1]->Resource());
}

TEST_F(RewardsTest, RewardsAreCountedUpOnTheLayerBeforeTheHudResumes) {
    SetGold(100);
    // The pause has to be taken before the new total arrives, or the HUD would jump to 1100 at
    // once. Moving it into Present makes the presentation the one that ends it.
    TopMenuPause pause = TopMenuPause::Take();
    SetGold(1100);
    // Gold comes in two entries, 400 and 600, which together lift the counter from 100 to 1,100.
    // The other kinds in between check that the two are still added up.
    Present("1:1:400|1:10:3|1:1:600|1:4:5|3:1:2|1:9:1", std::move(pause)).Forget();
    game.WaitForPage("PageCollectResource");
    game.Tap("collect");
    game.Until("the gold to land", [] { return FlyOutGold() == "1,100"; });
    // The layer has reached the new total while the HUD beneath still shows the old one, as the
    // pause is not over yet.
    EXPECT_EQ(Hud().GoldAmount, 100);
    WaitForTheHud();
    EXPECT_EQ(Hud().GoldAmount, 1100);
}

TEST_F(RewardsTest, WithoutABallOnlyTheLightMovesToTheMiddle) {
    struct Look {
        Vec2 SheetPivot, SheetPosition;
        Vec3 Rays;
    };
    const auto look = [&](std::optional<GachaponBallData> ball) {
        const Task<> shown = PageManager::Instance().ShowCollectResourcesAsync(
            {.Resources = Rewards("1:1:100"), .GachaponBall = std::move(ball), .TopMenuUpdatePauseId = -1});
        const Ref<Node> page = game.WaitForPage("PageCollectResource")->PageObject();
        const Ref<Node> sheet = page->Find("sheet");
        // Positions are read while the page is open, because the tap that follows closes it.
        // Awaiting the task then makes sure the second look finds its own page and not the first
        // one's.
        const Look seen{sheet->Pivot(), sheet->AnchoredPosition(), page->Find("rays")->LocalPosition()};
        game.Tap("COLLECT");
        game.Await(shown);
        return seen;
    };
    const Look withBall = look(GachaponBallData{.Icon340Address = "capsule_6"});
    const Look without = look(std::nullopt);
    // Without a ball the rays sit at the origin, and with one they sit elsewhere. The sheet must
    // have the same pivot and position both times.
    EXPECT_NE(withBall.Rays, Vec3{});
    EXPECT_EQ(without.Rays, Vec3{});
    EXPECT_EQ(without.SheetPivot, withBall.SheetPivot);
    EXPECT_EQ(without.SheetPosition, withBall.SheetPosition);
}

TEST_F(RewardsTest, TheCollectButtonClosesAfterWhatWasAddedToItWhileThePageCameIn) {
    std::vector<std::string> order;
    const Task<> shown = PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = Rewards("1:1:100"), .TopMenuUpdatePauseId = -1, .ActionCloseClicked = [&] {
             order.emplace_back("close");
         }});
    // Waits just until the page exists, not until it is in. WaitForPage would return too late to
    // hear TransitInStarted.
    game.Until("the page to come", [] { return PageManager::Find<PageCollectResource>() != nullptr; });
    const auto page = PageManager::Find<PageCollectResource>();
    bool comingIn = false;
    page->PageModel()->TransitInStarted.Add([&](const PageHandle&) { comingIn = true; });
    game.Until("the page to start coming in", [&] { return comingIn; });
    // Guards the point of the test: the handler below has to be added during the transition, after
    // it has begun and before it is done.
    ASSERT_FALSE(page->PageModel()->HasTransitedIn());
    page->CollectButton()->OnClick([&] { order.emplace_back("added"); });
    game.WaitForPage("PageCollectResource");
    game.Tap("COLLECT");
    game.Await(shown);
    // The closing action runs after a handler added halfway through the transition, so that
    // handler still finds its page open.
    EXPECT_EQ(order, (std::vector<std::string>{"added", "close"}));
}

TEST_F(RewardsTest, ThePauseComesBackWhenNoPageOpensOrThePageIsCleared) {
    // Present takes a pause by default, so a HUD that is not paused afterwards shows that it was
    // given back. The same holds for the failed claim and the cleared page below.
    game.Await(Present(""));
    EXPECT_FALSE(Hud().IsPaused());

    game.Await(Present("9:999999:1"));  // There is no such chest, so the claim fails.
    EXPECT_FALSE(Hud().IsPaused());

    Present("1:1:5|1:2:5").Forget();
    game.WaitForPage("PageCollectResource");
    PageManager::Instance().ClearPages();
    // The release is looked for a couple of frames later, as clearing the pages does not have to
    // finish it on the spot.
    game.Frames(2);
    EXPECT_FALSE(Hud().IsPaused());
}

TEST_F(RewardsTest, ANewPetWaitsToBeCollectedAndAKnownOneClosesItself) {
    const Task<> known = Present("2:1:1");
    game.Until("the quick page", [&] { return game.IsOpen("PageCollectPetQuick"); });
    // No tap is made, so this await can end just because the quick page closes itself.
    game.Await(known);
    WaitForTheHud();

    // AutoClose is asked for, yet a new pet's page stays: after three seconds there is still a
    // button to tap. ForcePetIsNew is needed because the player already holds pet 1.
    const Task<> fresh = PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = Rewards("2:1:1"), .AutoClose = true, .ForcePetIsNew = true});
    game.WaitForPage("PageCollectPet");
    game.Seconds(3);
    game.Tap("collect");
    game.Await(fresh);
}

TEST_F(RewardsTest, OnlyANewPetLiftsTheAutoRollBlockerAndAnEventTitleShowsAPetInTheGrid) {
    PageManager& pages = PageManager::Instance();
    pages.OpenPage<PageAutoRollBlocker>(PageLayer::Top);
    game.WaitForPage("PageAutoRollBlocker");
    game.Await(Present("2:1:1"));
    // The known pet has come and gone and the blocker is still there, so auto roll goes on
    // undisturbed. The forced new pet below takes it away as soon as its page is in.
    EXPECT_TRUE(game.IsOpen("PageAutoRollBlocker"));

    const Task<> fresh = pages.ShowCollectResourcesAsync({.Resources = Rewards("2:1:1"), .ForcePetIsNew = true});
    game.WaitForPage("PageCollectPet");
    EXPECT_FALSE(game.IsOpen("PageAutoRollBlocker"));
    game.Tap("collect");
    game.Await(fresh);

    // The same pet that opened the pet pages above now lands in the grid, because of the event
    // title alone.
    const Task<> event =
        pages.ShowCollectResourcesAsync({.Resources = Rewards("2:1:1"), .TitleType = CollectResourceTitleType::Event});
    game.WaitForPage("PageCollectResource");
    game.Tap("collect");
    game.Await(event);
    WaitForTheHud();
}

TEST_F(RewardsTest, ChestsAreOpenedByOneCallAfterTheOtherRewardsAndShownOneAfterTheOther) {
    // The server has to hold the chests too, or the claim for them would fail.
    game.Server().Edit(game.PlayerUid(),
                       [](Backend::Play& play) { Backend::Staging::Give(play, "9:1002:1|9:1001:3"); });
    std::vector<std::string> claims;
    // The hook just listens. It returns an empty fault, which lets each request through, and it
    // holds a reference to claims, which is why it is removed before the test ends.
    game.Network().Faults = [&](const HttpRequest& request) {
        if (request.Url.ends_with("/chest/rewards/claim")) claims.push_back(request.Body);
        return HttpFault();
    };
    const Task<> shown = Present("9:1002:1|1:1:100|9:1001:3");
    game.WaitForPage("PageCollectResource");
    EXPECT_TRUE(claims.empty()) << "the gold comes first";
    game.Tap("collect");

    std::vector<std::string> chests;
    while (!shown.IsDone()) {
        // The finished task is part of the condition, because after the last chest no further page
        // comes and the wait would otherwise run out.
        game.Until("a chest's page", [&] { return shown.IsDone() || ChestOnScreen(); });
        if (const auto chest = ChestOnScreen()) {
            chests.push_back(*chest);
            game.Tap("collect");
            // Waiting for the page to leave keeps the loop from counting one chest twice.
            game.Until("the page to go", [&] { return !ChestOnScreen(); });
        }
    }
    // One request names both chest ids in the order of the rewards. The three of chest 1001 appear
    // once in it and share one page, so two pages follow in the same order.
    EXPECT_THAT(claims, testing::ElementsAre("[1002,1001]"));
    EXPECT_THAT(chests, testing::ElementsAre(testing::HasSubstr("icon_chest_2"), testing::HasSubstr("icon_chest_1")));
    game.Network().Faults = {};
    WaitForTheHud();
}

// The caller decides whether the counters wait: with no pause of its own, the claim's snapshot shows at once.
TEST_F(RewardsTest, TheChestClaimHoldsNoCountersOfItsOwn) {
    game.Server().Edit(game.PlayerUid(), [](Backend::Play& play) { Backend::Staging::Give(play, "9:1001:1"); });
    // An empty pause replaces the one Present would take by default, so a paused HUD below could
    // come from nothing but the claim itself.
    const Task<> shown = Present("9:1001:1", TopMenuPause());
    game.Until("the chest's page", [] { return ChestOnScreen().has_value(); });
    EXPECT_FALSE(Hud().IsPaused());
    game.Tap("collect");
    game.Await(shown);
}

TEST_F(RewardsTest, APetFromAChestIsNewOnlyWhenItsSpeciesWasNotHeldBeforeTheClaim) {
    // The epic pet chest holds the highest machine's one epic pet and some extras. The extras are left out of the
    // answer so that the pet gets a page of its own, while the snapshot still brings everything.
    static constexpr int kChestPet = 802;
    // The pet is taken from both sides, the server's record and the client's inventory, so that
    // neither counts the species as held when the first chest is claimed.
    game.Server().Edit(game.PlayerUid(), [](Backend::Play& play) { play.Me.Pets.erase(kChestPet); });
    PetInventory::Instance().RemoveResource(PetInventory::Instance().GetPet(kChestPet));
    game.Network().Faults = [](const HttpRequest& request) {
        if (!request.Url.ends_with("/chest/rewards/claim")) return HttpFault();
        return HttpFault{.Garble = [](HttpResponse& response) {
            nlohmann::json answer = nlohmann::json::parse(response.Body);
            for (nlohmann::json& chest : answer["Value"]) {
                nlohmann::json pet = nlohmann::json::array();
                for (const nlohmann::json& reward : chest["RewardDisplays"]) {
                    // Pets are written with type 2, so the prefix "2:" keeps them and drops the
                    // extras.
                    if (reward["Reward"].get<std::string>().starts_with("2:")) pet.push_back(reward);
                }
                chest["RewardDisplays"] = pet;
            }
            response.Body = answer.dump();
        }};
    };
    // The first claim adds the pet to the inventory, so the second pass, with a chest of its own,
    // must report it as not new.
    for (const bool isNew : {true, false}) {
        game.Server().Edit(game.PlayerUid(), [](Backend::Play& play) { Backend::Staging::Give(play, "9:2001:1"); });
        const Task<> shown = Present("9:2001:1");
        const auto page = game.WaitForPage<PageCollectPet>();
        EXPECT_EQ(page->Data().Pet->PetId(), kChestPet);
        EXPECT_EQ(page->Data().IsNew, isNew);
        game.Tap("collect");
        game.Await(shown);
    }
    game.Network().Faults = {};
    WaitForTheHud();
}

TEST_F(RewardsTest, AReceivedPetComesInSilentlyUnlessItIsRareEnoughToCheer) {
    const auto pets = DPet::All();
    const auto petOf = [&](bool isRare) {
        // Finds the first pet on the wanted side of Legendary. The result is used without a check,
        // so the table has to hold pets of both kinds.
        const auto row = std::ranges::find_if(
            pets, [&](const DPet* pet) { return (pet->IRarity() >= Rarity::Legendary) == isRare; });
        return InstanceResourceFactory::CreatePet((*row)->IPetId());
    };
    const Ref<InstancePet> plain = petOf(false), rare = petOf(true);
    const std::deque<std::string>& played = World::Get<Audio>().History();

    for (const std::string kind : {"PageCollectPet", "PageCollectPetQuick", "PageCollectMultiplePet"}) {
        for (const Ref<InstancePet>& pet : {plain, rare}) {
            SCOPED_TRACE(kind + " " + pet->ToServerString());
            ASSERT_LT(played.size(), 200u);
            const size_t before = played.size();
            PageHandle page;
            if (kind == "PageCollectPet") {
                page = PageOpening::OpenPage<PageCollectPet>({.Pet = pet}, PageLayer::Overlay);
            } else if (kind == "PageCollectPetQuick") {
                page = PageOpening::OpenPage<PageCollectPetQuick>({.Pet = pet}, PageLayer::Overlay);
            } else {
                page = PageOpening::OpenPage<PageCollectMultiplePet>({.Resources = RewardDisplay::FromResources({pet})},
                                                                     PageLayer::Overlay);
            }
            game.Until("the page to come in", [&] { return page->HasTransitedIn(); });
            // Just the sounds added since the page was opened count. Cutting by position works as
            // long as the history grows at its end and loses nothing from its front.
            const std::vector<std::string> sounds(played.begin() + static_cast<std::ptrdiff_t>(before), played.end());
            // The page for several pets stays silent even for the rare one; the two single-pet
            // pages cheer for it.
            const bool cheers = kind != "PageCollectMultiplePet" && pet == rare;
            EXPECT_EQ(sounds, cheers ? std::vector<std::string>{"sfx_cheer"} : std::vector<std::string>{});
            PageManager::Instance().ClearPages();
            game.Seconds(2);
        }
    }
}

}  // namespace

}  // namespace Zorvala
