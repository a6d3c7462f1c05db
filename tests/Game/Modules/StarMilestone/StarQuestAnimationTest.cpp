#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/StarMilestone/PageStarQuestAnimation.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using StarQuestAnimationTest = GameTest;

// A quest is shown from the star total that the milestones before it reached, which may lie beyond its own goal.
TEST_F(StarQuestAnimationTest, TheBarStartsAtTheShareOfTheGoalAndNeverBeyondItsEnd) {
    const Ref<InstanceAchievement> quest = AchievementManager::Instance().GetLatestUnlockStarQuest();
    const int goal = quest->TotalProgress();
    constexpr float kBarWidth = 728;
    const int below = goal - 1;
    for (const auto& [start, width] :
         {std::pair{below, kBarWidth * static_cast<float>(below) / static_cast<float>(goal)}, {goal + 50, kBarWidth}}) {
        const PageHandle page = PageManager::Instance().OpenPage<PageStarQuestAnimation>(
            {.StartStarCount = start, .StarQuest = quest}, PageLayer::Overlay);
        bool started = false;
        page->TransitInStarted.Add([&](const PageHandle&) { started = true; });
        game.Until("the page to start coming in", [&] { return started; });
        game.Frames(1);  // The bar waits a moment before it fills.
        EXPECT_NEAR(page->Page()->PageObject()->Find("counter")->Find("fill")->Size().X, width, 0.5f) << start;
        game.WaitForPage("PageStarQuestAnimation");
        game.Tap("Continue");
        game.WaitUntilGone("PageStarQuestAnimation");
    }
}

}  // namespace
}  // namespace Zorvala
