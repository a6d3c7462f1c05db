/*
 * Checks the menus at the two sides of the lobby: the lottery, boss, VIP and shop buttons, the
 * buttons of the bundle offers, and the numbering of the entries. The tests change a manager's
 * state or raise its event directly, then read the nodes of the menu or tap them. The expected
 * number of offer buttons comes from BundleManager, so it follows whatever groups the account has.
 */
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/IAP/BundleButtonView.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Modules/IAP/PageShopIap.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/MainMenu/LobbyBossButton.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Modules/MainMenu/MainRightMenuView.h"
#include "Game/Modules/MainMenu/VerticalMenuItemView.h"
#include "Game/Server/DateTimeManager.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using SideMenusTest = GameTest;

TEST_F(SideMenusTest, ALotteryThatEndedBeforeTheTapIsToldOfInsteadOfOpened) {
    LotteryManager& lottery = LotteryManager::Instance();
    // Keeps the id and the gold and moves only the end, to one second before the server's present
    // time, so the tap meets an event that is already over.
    lottery.UpdateLotteryEvent(SLottery{.LotteryId = lottery.LotteryId(),
                                        .TotalGold = lottery.TotalGold(),
                                        .ExpiredAt = DateTimeManager::Instance().GetServerTimestamp().AddSeconds(-1)});
    game.Tap("lottery");
    game.WaitForText("You Just Missed It!");
    game.Tap("Okay");
    game.WaitUntilGone("PageGenericDialogue");
    EXPECT_FALSE(game.IsOpen("PageLottery"));
}

TEST_F(SideMenusTest, EachRebuildOfTheBundleButtonsReplacesTheLastOne) {
    // Counts the buttons in the menu anew at each call, so it sees the tree as the rebuilds left
    // it.
    const auto shownButtons = [] {
        const auto buttons = MainCanvas()->MainRightMenuView->GetNode()->GetComponentsInChildren<BundleButtonView>();
        return buttons.size();
    };
    const size_t groups = BundleManager::Instance().GetPopupBundles().size();
    ASSERT_GT(groups, 0u);
    // Two rebuilds in a row: if each added its buttons to the old ones, three groups would show at
    // least six.
    BundleManager::Instance().BundlesUpdated();
    BundleManager::Instance().BundlesUpdated();
    EXPECT_EQ(shownButtons(), groups);
}

TEST_F(SideMenusTest, ABundleWithoutAnEndLeavesTheButtonsTimerAsItWas) {
    // The groups stay in a local variable because the names bound below refer into it.
    const auto groups = BundleManager::Instance().GetPopupBundles();
    ASSERT_FALSE(groups.empty());
    const auto& [group, bundles] = *groups.begin();
    const auto button = MainCanvas()->MainRightMenuView->GetNode()->GetComponentInChildren<BundleButtonView>();
    ASSERT_TRUE(button);
    const Ref<Node> timer = button->GetNode()->Find("bundleTime");
    // Switched on by hand, so that a SetData which hid the timer would be noticed.
    timer->SetActive(true);
    // The group and the id are real, but the server data is empty and so carries no end.
    button->SetData(MakeRef<InstanceBundle>(group, bundles.front()->BundleId(), SBundle{}));
    EXPECT_TRUE(timer->IsActive());
}

// Without a machine there is no boss either: the tile says so as it does once every boss is beaten.
TEST_F(SideMenusTest, WithoutAMachineTheBossTileStandsEmpty) {
    const Ref<Node> menu = MainCanvas()->MainLeftMenuView->GetNode();
    ASSERT_TRUE(menu->Find("boss")->IsActive());
    // The reset empties the inventory, and the event dispatched next makes the menu look again.
    // The machine in the event is made only for it; the tile has to go by the inventory, which
    // still has none.
    GachaponInventory::Instance().Reset();
    ZorvalaResourceManager::Instance().DispatchResourceAdded(InstanceResourceFactory::CreateGachapon(1, 1));
    EXPECT_FALSE(menu->Find("boss")->IsActive());
    EXPECT_TRUE(menu->Find("noBoss")->IsActive());
}

TEST_F(SideMenusTest, TheVipBadgeTellsOfAClaimableLevelFromTheStart) {
    const Ref<ZorvalaButton> vip =
        MainCanvas()->MainRightMenuView->GetNode()->Find("vip")->GetComponent<ZorvalaButton>();
    ASSERT_TRUE(vip->Alert);
    EXPECT_EQ(vip->Alert->IsActive(), VipManager::Instance().HasAlert());
    // Without this the check above could pass with both sides false.
    EXPECT_TRUE(VipManager::Instance().HasAlert()) << "the seasoned account has a level to claim";
}

// The shop button opens a shop of its own, whatever is open already.
TEST_F(SideMenusTest, TheShopButtonOpensTheShopOnTheDialogueLayer) {
    PageManager::Instance().OpenPage<PageShopIap>(PageLayer::Dialogue);
    game.WaitForPage("PageShopIap");
    // Clicks the button's component directly instead of tapping the screen, where the first shop
    // is already open.
    MainCanvas()->MainRightMenuView->GetNode()->Find("shop")->GetComponent<ZorvalaButton>()->ClickAsync();
    // Finding the page open would not be enough, as the first shop satisfies that; the stack must
    // hold two.
    game.Until("a second shop", [&] { return std::ranges::count(game.PageStack(), "PageShopIap") == 2; }, 3);
    PageManager::Instance().CloseAllPagesUntilLobby();
    game.Settle();
}

TEST_F(SideMenusTest, TheBossTileIsTheLobbysOwnButtonAndStillOpensTheBossMission) {
    const Ref<Node> boss = MainCanvas()->MainLeftMenuView->GetNode()->Find("boss");
    ASSERT_TRUE(boss->GetComponent<LobbyBossButton>());
    // Exactly one button in the whole tile, so no second one inside it can compete for the tap.
    EXPECT_EQ(boss->GetComponentsInChildren<ZorvalaButton>(true).size(), 1u);
    game.Tap("boss");
    game.WaitForPage("PageBossMissionDetail");
}

TEST_F(SideMenusTest, EachSideMenuNumbersItsEntriesInOrderWithWhetherTheyAreShown) {
    // Lists name, index and shown state in the order of the tree. The lambda is generic because
    // the two menus are of different types.
    const auto entries = [](const auto& menu) {
        std::vector<std::tuple<std::string, int, bool>> found;
        for (const auto& item : menu->GetNode()->template GetComponentsInChildren<VerticalMenuItemView>(true)) {
            found.emplace_back(item->GetNode()->Name(), item->ItemIndex, item->ItemIsActive);
        }
        return found;
    };
    using Entry = std::tuple<std::string, int, bool>;
    EXPECT_EQ(entries(MainCanvas()->MainLeftMenuView), (std::vector<Entry>{{"bossHolder", 0, true},
                                                                           {"starHolder", 1, true},
                                                                           {"lotteryHolder", 2, true},
                                                                           {"leaderboard", 3, true},
                                                                           {"collectible", 4, true}}));

    BundleManager::Instance().BundlesUpdated();
    const auto right = entries(MainCanvas()->MainRightMenuView);
    const size_t groups = BundleManager::Instance().GetPopupBundles().size();
    // Three fixed entries come first, then one for each group: with two groups there are five
    // entries, and the offers have the indices 3 and 4.
    ASSERT_EQ(right.size(), 3 + groups);
    EXPECT_EQ(right[0], (Entry{"shop", 0, true}));
    EXPECT_EQ(right[2], (Entry{"bundle", 2, false}));  // The hidden pattern of the offers' buttons.
    for (size_t i = 3; i < right.size(); ++i) {
        // Only index and state are compared here, since the offers' names are not fixed.
        EXPECT_EQ(std::pair(std::get<1>(right[i]), std::get<2>(right[i])), std::pair(static_cast<int>(i), true));
    }
}

}  // namespace
}  // namespace Zorvala
