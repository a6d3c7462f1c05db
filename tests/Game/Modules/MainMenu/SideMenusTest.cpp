#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/Modules/IAP/BundleButtonView.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/MainMenu/MainRightMenuView.h"
#include "Game/Server/DateTimeManager.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using SideMenusTest = GameTest;

TEST_F(SideMenusTest, ALotteryThatEndedBeforeTheTapIsToldOfInsteadOfOpened) {
    LotteryManager& lottery = LotteryManager::Instance();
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
    const auto shownButtons = [] {
        const auto buttons = MainCanvas()->MainRightMenuView->GetNode()->GetComponentsInChildren<BundleButtonView>();
        return buttons.size();
    };
    const size_t groups = BundleManager::Instance().GetPopupBundles().size();
    ASSERT_GT(groups, 0u);
    BundleManager::Instance().BundlesUpdated();
    BundleManager::Instance().BundlesUpdated();
    EXPECT_EQ(shownButtons(), groups);
}

TEST_F(SideMenusTest, ABundleWithoutAnEndLeavesTheButtonsTimerAsItWas) {
    const auto groups = BundleManager::Instance().GetPopupBundles();
    ASSERT_FALSE(groups.empty());
    const auto& [group, bundles] = *groups.begin();
    const auto button = MainCanvas()->MainRightMenuView->GetNode()->GetComponentInChildren<BundleButtonView>();
    ASSERT_TRUE(button);
    const Ref<Node> timer = button->GetNode()->Find("bundleTime");
    timer->SetActive(true);
    button->SetData(MakeRef<InstanceBundle>(group, bundles.front()->BundleId(), SBundle{}));
    EXPECT_TRUE(timer->IsActive());
}

}  // namespace
}  // namespace Zorvala
