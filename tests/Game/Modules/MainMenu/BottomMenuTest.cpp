#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using BottomMenuTest = GameTest;

// A tab carries the side buttons' lock while its feature is locked, and loses it once the feature opens.
TEST_F(BottomMenuTest, ATabShowsItsLockExactlyWhileItsFeatureIsLocked) {
    const Ref<Node> menu = MainCanvas()->MainMenuView->GetNode();
    const std::pair<const char*, FeatureUnlockType> tabs[] = {{"tasks", FeatureUnlockType::Task},
                                                              {"social", FeatureUnlockType::Social},
                                                              {"collection", FeatureUnlockType::Collection},
                                                              {"trials", FeatureUnlockType::DailyDungeonGold}};
    for (const auto& [tab, feature] : tabs) {
        const Ref<Node> lock = menu->Find(tab)->Find("lock");
        ASSERT_TRUE(lock) << tab;
        EXPECT_EQ(lock->IsActive(), !IsFeatureOpen(feature)) << tab;
    }
}

}  // namespace
}  // namespace Zorvala
