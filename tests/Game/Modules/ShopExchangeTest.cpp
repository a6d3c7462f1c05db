/*
 * Opens the exchange shop in a running game and follows a bought item: its drop animation, the
 * page that presents the reward, and the moment the purchase counts as finished. The sound test
 * swaps the audio device for one that plays nothing and counts the starts of a single sound. The
 * purchase tests first stage tickets to pay with, then either tap the trade button or call the
 * purchase directly to keep hold of its task.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceShopExchangeItem.h"
#include "Game/Modules/Shop/PageShopExchange.h"
#include "Game/Modules/Shop/ShopExchangeAnimation.h"
#include "Game/Modules/Shop/ShopExchangeItemView.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DShopItems.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class ShopExchangeTest : public GameTest {};

/// Speakers that count how often one sound is started.
class StartCountingSpeakers : public AudioDevice {
public:
    // The count is shared with the test, which still reads it after the device has been handed
    // over to World.
    StartCountingSpeakers(std::string watched, std::shared_ptr<int> started)
        : _watched(std::move(watched)), _started(std::move(started)) {}

    std::unique_ptr<Sample> Load(std::string file, bool) override {
        // Sounds are told apart by their contents: a sample whose bytes equal the watched ones
        // gets the counter, the rest get null.
        return std::make_unique<CountedSample>(file == _watched ? _started : nullptr);
    }

private:
    struct Silent : Playback {
        void SetVolume(float) override {}
        // Nothing is played, so a playback counts as ended from the start.
        bool Ended() const override { return true; }
    };
    struct CountedSample : Sample {
        explicit CountedSample(std::shared_ptr<int> started) : Started(std::move(started)) {}
        std::unique_ptr<Playback> Play(float, bool) override {
            if (Started) ++*Started;
            return std::make_unique<Silent>();
        }
        std::shared_ptr<int> Started;
    };

    std::string _watched;
    std::shared_ptr<int> _started;
};

TEST_F(ShopExchangeTest, TheBoughtItemDropsAndFadesWithoutASoundOfItsOwn) {
    const auto started = std::make_shared<int>(0);
    World::Provide<AudioDevice>(
        std::make_unique<StartCountingSpeakers>(*World::Get<Assets>().LoadBytes("sfx_purchase"), started));
    PageManager::Instance().OpenPage<PageShopExchange>(PageLayer::Dialogue);
    const Ref<Node> page = game.WaitForPage("PageShopExchange")->PageObject();
    const Ref<ShopExchangeItemView> slot = page->GetComponentInChildren<ShopExchangeItemView>(true);

    // Runs the animation to its end, so the count covers all of it.
    game.Await(
        page->GetComponentInChildren<ShopExchangeAnimation>(true)->DoAnimationAsync(slot->ImgShopItem()->Image()));
    EXPECT_EQ(*started, 0);
}

// The received-pet page has nothing to show for gold; the reward page shows it instead.
TEST_F(ShopExchangeTest, ABoughtItemThatIsNoPetIsShownOnTheRewardPage) {
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::ShopExchangeTicket, 100); });
    PageManager::Instance().OpenPage<PageShopExchange>(PageLayer::Dialogue);
    const Ref<Node> page = game.WaitForPage("PageShopExchange")->PageObject();
    const Ref<ShopExchangeItemView> slot = page->GetComponentInChildren<ShopExchangeItemView>(true);
    ASSERT_TRUE(slot->ShopItem && slot->ShopItem->QuantityRemaining() > 0);
    const DShopItems* row = DShopItems::GetEntityByKeyShopItemsPK(slot->ShopItem->ShopItemId());
    const std::string rewards = row->RRewards();
    // The row belongs to the loaded table, not to this test, so its rewards are kept above and
    // written back at the end. The amount 777 is what the reward page must then show.
    Database::SetValue(row, "RRewards", std::string("1:1:777"));

    game.Tap(slot->GetNode()->Find("trade"));
    game.WaitForPage("PageCollectResource");
    EXPECT_TRUE(game.Sees("777"));
    game.Tap("collect");
    game.WaitUntilGone("PageCollectResource");
    Database::SetValue(row, "RRewards", rewards);
}

// The test switch shows the pet and is done; a purchase lasts as long as the pet's page.
TEST_F(ShopExchangeTest, APurchaseLastsUntilThePageOfItsPetHasGone) {
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::ShopExchangeTicket, 100); });
    PageManager::Instance().OpenPage<PageShopExchange>(PageLayer::Dialogue);
    const Ref<PageShopExchange> shop = game.WaitForPage<PageShopExchange>();
    const Ref<ShopExchangeItemView> slot = shop->GetNode()->GetComponentInChildren<ShopExchangeItemView>(true);
    ASSERT_TRUE(slot->ShopItem && slot->ShopItem->Reward().front().As<InstancePet>());

    // Called directly instead of through a tap, because the task it returns is what tells when the
    // purchase ends.
    const Task<> bought = shop->DoBuyItem(slot->Index, slot);
    game.WaitForPage("PageCollectPet");
    EXPECT_FALSE(bought.IsDone());
    game.WaitUntilGone("PageCollectPet");
    // The task may need some more frames after the page has gone, so it is polled.
    game.Until("the purchase to end", [&] { return bought.IsDone(); });
}

}  // namespace
}  // namespace Zorvala
