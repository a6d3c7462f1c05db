/*
 * Checks the layer on which collected rewards fly to their counters, from single flights to whole
 * collection pages. A flight starts from a reward icon and puts a copy or a particle burst among
 * the children of the layer's burst parent; the returned task ends with the flight. Tests watch
 * those children, the counter block and the counters' texts. The layer also borrows the lobby's
 * exchange button for tickets, so other tests follow the button there and back. Collections
 * started with a pause of the HUD wait for it to resume before the test goes on.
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

// The fly-out layer: what flies, from where, for how long, and what it leaves behind.
using RewardsTest = RewardsFixture;

TEST_F(RewardsTest, EachKindOfRewardFliesForAsLongAsItsTimelineSays) {
    using Factory = InstanceResourceFactory;
    // The type id is taken from an event in the table, since event points belong to an event.
    const int eventPoints = DEvent::All().front()->IEventMilestonePointTypeId();
    const struct {
        Ref<InstanceResource> Resource;
        int Milliseconds;
    } cases[] = {
        {Factory::Create(ResourceType::Avatar, 1, 1), 1200},
        {Factory::Create(ResourceType::Frame, 2, 1), 1200},
        {Factory::Create(ResourceType::EventMilestonePoints, eventPoints, 10), 500},
        {Factory::CreateItem(ItemType::ShopExchangeTicket, 1), 500},
        {Factory::CreateItem(ItemType::GachaponToken, 5), 1600},
        {Factory::CreateItem(ItemType::Gold, 100), 1600},
        {Factory::Create(ResourceType::Emblem, 2, 1), 500},
    };
    const Ref<CollectResourceView> layer = MainCanvas()->CollectResourceView;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Resource->ToServerString());
        const Task<> flight = layer->BurstAsync(RewardIcon(each.Resource));
        // Counts the frames in which the flight is not yet done and turns them into time at 60 a
        // second: 1,200 ms are 72 frames. The tolerance of 50 ms allows three frames either way.
        int frames = 0;
        game.Until("the flight to end", [&] {
            if (flight.IsDone()) return true;
            ++frames;
            return false;
        });
        EXPECT_NEAR(frames * 1000.0 / 60, each.Milliseconds, 50);
        // Lets whatever a flight leaves for later run out before the next one is measured.
        game.Seconds(1);
    }
}

TEST_F(RewardsTest, WhatFliesIsACopyOfTheRewardIconAsLargeAsItAndFullyShown) {
    const Ref<CollectResourceView> layer = MainCanvas()->CollectResourceView;
    const Ref<Node> flights = layer->BurstVfx->GetNode()->Parent();
    for (const auto& resource : {InstanceResourceFactory::Create(ResourceType::Emblem, 2, 1),
                                 InstanceResourceFactory::Create(ResourceType::Avatar, 1, 1)}) {
        SCOPED_TRACE(resource->ToServerString());
        const Ref<ZorvalaResourceIconView> icon = RewardIcon(resource);
        const Task<> flight = layer->BurstAsync(icon);
        // The newest child is the copy, so it is fetched right after the call, before anything
        // else can join the list. Size and position are compared at once too, while the copy still
        // lies on its icon.
        const Ref<Node> clone = flights->Children().back();
        ASSERT_TRUE(clone->GetComponent<ZorvalaResourceIconView>());
        EXPECT_EQ(clone->WorldRect().Size(), icon->GetNode()->WorldRect().Size());
        EXPECT_EQ(clone->WorldPosition(), icon->GetNode()->WorldPosition());
        ASSERT_TRUE(clone->Find("name"));
        EXPECT_EQ(clone->Find("name")->GetComponent<Text>()->Value(), resource->Name());
        EXPECT_EQ(clone->GetComponent<CanvasGroup>()->Alpha(), 1);
        game.Await(flight);
    }
}

TEST_F(RewardsTest, AnItemsParticlesStartWithItsPictureAndWithoutOneTheCounterStillCounts) {
    const Ref<CollectResourceView> layer = MainCanvas()->CollectResourceView;
    const Ref<Node> flights = layer->BurstVfx->GetNode()->Parent();
    const std::deque<std::string>& played = World::Get<Audio>().History();
    const auto hits = [&] { return std::ranges::count(played, "sfx_coins"); };
    const auto gold = InstanceResourceFactory::CreateItem(ItemType::Gold, 100);
    // Starts from a known zero: two flights of 100 each must end at 200, which shows that the
    // flight without a picture was counted as well.
    layer->SetGold(0);

    for (const bool hasPicture : {true, false}) {
        SCOPED_TRACE(hasPicture ? "with its picture" : "without a picture");
        // Clears the picture in the loaded table itself, so every later user of this item would
        // see it missing. The test data is loaded again at the end for that reason.
        if (!hasPicture) Database::SetValue(gold->DItem(), DItem::Names::SIcon96, std::string());
        const auto before = hits();
        const Task<> flight = layer->BurstAsync(RewardIcon(gold));
        const auto burst = flights->Children().back()->GetComponent<ParticleEmitter>();
        ASSERT_TRUE(burst);
        // The emitter is there in both rounds, but without a picture it neither plays nor makes
        // the sound of coins.
        EXPECT_EQ(burst->IsPlaying(), hasPicture);
        EXPECT_EQ(hits() - before, hasPicture ? 1 : 0);
        game.Await(flight);
    }
    EXPECT_EQ(FlyOutGold(), "200");
    LoadTestDatabase();
}

TEST_F(RewardsTest, AnAvatarThatHasLandedNoLongerHoldsTheCounterBlockForTheNextCheck) {
    const Ref<CollectResourceView> layer = MainCanvas()->CollectResourceView;
    const auto block = layer->GetNode()->Find("block")->GetComponent<CanvasGroup>();
    const auto fly = [&] {
        return layer->BurstAsync(RewardIcon(InstanceResourceFactory::Create(ResourceType::Avatar, 1, 1)));
    };
    // The second flight starts 300 ms after the first, and each takes 1,200 ms. At 1,100 ms both
    // are in the air and the block shows. The first ends at 1,200 ms; at 1,400 ms the second has
    // flown for 1,100 ms, so it has landed but its task runs on until 1,500 ms. A check that
    // counted running tasks would still keep the block visible.
    const Task<> first = fly();
    game.Seconds(0.3f);
    const Task<> second = fly();
    game.Seconds(0.8f);
    EXPECT_EQ(block->Alpha(), 1) << "both still on their way";
    game.Until("the first flight to end", [&] { return first.IsDone(); });
    game.Seconds(0.2f);
    EXPECT_FALSE(second.IsDone());
    EXPECT_EQ(block->Alpha(), 0) << "the second avatar landed at 1,000 ms; the first one's end hides the block";
    game.Await(second);
}

TEST_F(RewardsTest, ConvertedRewardsFlyTooAndLeaveNothingBehind) {
    const RewardDisplayList rewards = Rewards("1:9:1|1:9:1|2:1:1");
    // The first reward stays as it is and the other two turn into different items, so one
    // collection covers a plain flight and both kinds of conversion.
    rewards[1]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::GachaponToken, 1));
    rewards[2]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::ShopExchangeTicket, 1));
    const Ref<Node> flights = MainCanvas()->CollectResourceView->BurstVfx->GetNode()->Parent();
    // The parent holds its templates from the start, so the number of children before is compared
    // with the number after, and not with zero.
    const size_t templates = flights->Children().size();

    game.Await(PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = rewards, .QuickMode = true, .TopMenuUpdatePauseId = Hud().PauseUpdate()}));
    WaitForTheHud();
    game.Seconds(1);
    EXPECT_EQ(flights->Children().size(), templates);
}

// A conversion ends by hiding what no flight needs, whichever way its icon went.
TEST_F(RewardsTest, AConversionEndsByHidingWhatNoFlightNeeds) {
    const Ref<CollectResourceView> layer = MainCanvas()->CollectResourceView;
    const auto block = layer->GetNode()->Find("block")->GetComponent<CanvasGroup>();
    for (const ItemType became : {ItemType::ShopExchangeTicket, ItemType::GachaponToken}) {
        SCOPED_TRACE(EnumName(became));
        layer->ShowHud();
        // The block has to be visible first. Otherwise an opacity of 0 at the end could mean that
        // it had never been shown.
        game.Until("the counter block to show", [&] { return block->Alpha() == 1; });
        const Ref<InstanceResource> resource = InstanceResourceFactory::CreateItem(became, 3);
        game.Await(layer->ConvertToAsync({nullptr}, resource->IconAddress340(), 3, {Vec3{}}, resource));
        game.Until("the counter block to hide", [&] { return block->Alpha() == 0; });
    }
    WaitForTheHud();
}

TEST_F(RewardsTest, TheExchangeButtonThatTicketsFlewToGoesBackToItsPlace) {
    const Ref<PageLobby> lobby = PageManager::Find<PageLobby>();
    const Ref<Node> button = lobby->ShopExchangeButton()->GetNode();
    // Measured once, before the loop, so an offset that builds up with each loan shows in the
    // second round.
    const Rect before = button->WorldRect();
    const Rect screen = MainCanvas()->GetNode()->WorldRect();
    // Both corners must lie on the screen, so the button is known to start from its resting place
    // and not from somewhere out of view.
    ASSERT_TRUE(screen.Contains(before.Min) && screen.Contains(before.Max));
    for (int round = 0; round < 2; ++round) {
        const RewardDisplayList rewards = Rewards("1:1:1");
        rewards[0]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::ShopExchangeTicket, 3));
        game.Await(PageManager::Instance().ShowCollectResourcesAsync(
            {.Resources = rewards, .QuickMode = true, .TopMenuUpdatePauseId = Hud().PauseUpdate()}));
        WaitForTheHud();
        game.Seconds(1);
        // The right parent is not enough, as the button could hang there with a wrong offset. Its
        // left edge and the top of its rectangle are therefore compared too, within half a unit.
        EXPECT_EQ(button->Parent(), lobby->ExchangeShopRect.Get());
        const Rect after = button->WorldRect();
        EXPECT_NEAR(after.Min.X, before.Min.X, 0.5f) << "round " << round;
        EXPECT_NEAR(after.Max.Y, before.Max.Y, 0.5f) << "round " << round;
    }
}

// Shields beyond the cap come as tokens: the layer counts only the shields that were kept.
TEST_F(RewardsTest, APartlyConvertedRewardCountsUpOnlyThePartThatWasNotConverted) {
    const RewardDisplayList rewards = Rewards("1:9:1|1:9:2");
    // The first reward of one shield is kept, and the second, of two shields, becomes six tokens.
    rewards[1]->SetConvertedResource(InstanceResourceFactory::CreateItem(ItemType::GachaponToken, 6));
    const std::string before = FlyOutText("shields");
    // Raises the number before the slash by one and keeps the rest. From "3/5" it makes "4/5",
    // while a layer that also counted the converted shields would reach 6.
    const std::string kept = Format("{0}{1}", Hud().ShieldAmount + 1, before.substr(before.find('/')));

    const Task<> shown = PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = rewards, .TopMenuUpdatePauseId = TopMenuPause::Take().HandOver()});
    game.WaitForPage("PageCollectResource");
    game.Tap("collect");
    // Waits for any change at all and then half a second more, so a count that went on past the
    // kept shield would be seen.
    game.Until("the shields to land", [&] { return FlyOutText("shields") != before; });
    game.Seconds(0.5f);
    EXPECT_EQ(FlyOutText("shields"), kept);
    game.Await(shown);
    WaitForTheHud();
}

// A lobby that goes while tickets fly leaves its button with the layer, which has no lobby to give it back to.
TEST_F(RewardsTest, TheExchangeButtonOfALobbyThatHasGoneIsNotLeftOnTheLayer) {
    const Ref<CollectResourceView> layer = MainCanvas()->CollectResourceView;
    const Ref<Node> wrapper = layer->GetNode()->Find("redeem");
    // Showing the button moves it out of the lobby into this wrapper, so it survives when the
    // lobby's page is cleared. Hiding it must then empty the wrapper even though the button's old
    // place is gone.
    layer->ShowRedeemButton();
    ASSERT_EQ(wrapper->Children().size(), 1u);
    PageManager::Instance().ClearPages();
    game.Until("the lobby to go", [] { return !PageManager::Find<PageLobby>(); });
    layer->HideRedeemButton();
    EXPECT_TRUE(wrapper->Children().empty());
}

TEST_F(RewardsTest, TheExchangeButtonLentToTicketsStandsUprightAtFullSizeInTheWrapper) {
    const Ref<Node> button = PageManager::Find<PageLobby>()->ShopExchangeButton()->GetNode();
    // The button is shrunk and turned beforehand, so the layer has something to put right. An
    // untouched button would pass even if nothing were reset.
    button->SetScale(0.5f);
    button->SetRotation(30);
    const Ref<CollectResourceView> layer = MainCanvas()->CollectResourceView;
    layer->ShowRedeemButton();
    EXPECT_NE(button->Parent(), PageManager::Find<PageLobby>()->ExchangeShopRect.Get());
    EXPECT_EQ(button->Scale(), Vec3::All(1));
    EXPECT_EQ(button->EulerAngles(), Vec3{});
    // Ends the loan, so the layer does not keep the lobby's button.
    layer->HideRedeemButton();
}

}  // namespace

}  // namespace Zorvala
