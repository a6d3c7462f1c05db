/*
 * Compares the lock icons on the bottom menu's tabs with the state of the features behind them.
 * The first test reads the account the fixture starts with; the second enters with a new guest and
 * raises its stars on the server. Such an edit reaches the menu only after the client has fetched
 * the account again.
 */
#include "Backend/Server.h"
#include "Backend/Staging.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Server/APIManager.h"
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
    // Asks IsFeatureOpen for each tab instead of expecting fixed answers, so the test holds for an
    // account with any mix of open and locked features.
    for (const auto& [tab, feature] : tabs) {
        const Ref<Node> lock = menu->Find(tab)->Find("lock");
        ASSERT_TRUE(lock) << tab;
        EXPECT_EQ(lock->IsActive(), !IsFeatureOpen(feature)) << tab;
    }
}

// A roll's stars open a feature while the tutorial that shows it is still to come: the lock goes with the stars.
TEST_F(BottomMenuTest, ATabLosesItsLockAsTheStarsThatOpenItsFeatureComeIn) {
    // The running game is stopped first, since the lobby is entered again below with another
    // account.
    game.Stop();
    const UserLoginResponse account = game.Server().CreateGuest("Learner");
    game.Server().Edit(*account.UserUid, [](Backend::Play& play) { Backend::Staging::SkipTutorial(play); });
    game.EnterLobby(account);
    const Ref<Node> menu = MainCanvas()->MainMenuView->GetNode();
    // The lock must be there to begin with, or its absence at the end would say nothing.
    ASSERT_TRUE(menu->Find("tasks")->Find("lock")->IsActive());

    const FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
    // The larger of the two requirements opens both features with one edit: if they were 5 and 8
    // stars, 8 would do for both.
    const int stars = std::max(unlocks.GetFeatureUnlockMilestoneStarCountRequirement(FeatureUnlockType::Task),
                               unlocks.GetFeatureUnlockMilestoneStarCountRequirement(FeatureUnlockType::Collection));
    game.Server().Edit(*account.UserUid, [&](Backend::Play& play) { Backend::Staging::ReachStars(play, stars); });
    // The edit above changed only the server. This call brings the new stars to the client, and
    // the locks are read once it has finished.
    game.Await(APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }));
    for (const char* tab : {"tasks", "collection"}) EXPECT_FALSE(menu->Find(tab)->Find("lock")->IsActive()) << tab;
}

}  // namespace
}  // namespace Zorvala
