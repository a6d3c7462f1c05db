/*
 * Plays the star quest page twice, once from a total just under the goal and once from beyond it,
 * and watches the bar's width and the counter as the page comes in. The handle returned on opening
 * gives access to the page before it has finished appearing.
 */
#include "Game/Common/Ui/NumberTickerView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/StarMilestone/PageStarQuestAnimation.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using StarQuestAnimationTest = GameTest;

// A quest is shown from the star total that the milestones before it reached, which may lie beyond its own goal.
TEST_F(StarQuestAnimationTest, TheBarAndTheCounterStartAtTheShareOfTheGoalAndNeverGoBeyondIt) {
    const Ref<InstanceAchievement> quest = AchievementManager::Instance().GetLatestUnlockStarQuest();
    const int goal = quest->TotalProgress();
    constexpr float kBarWidth = 728;
    const int below = goal - 1;
    struct Case {
        int start;
        float width;
        int firstCount;
    };
    // With a goal of 50, a start at 49 gives 728 * 49 / 50 = 713.44 for the bar and 49 on the
    // counter, while a start at 100 is held to 728 and 50.
    for (const Case& c : {Case{below, kBarWidth * static_cast<float>(below) / static_cast<float>(goal), below},
                          Case{goal + 50, kBarWidth, goal}}) {
        const PageHandle page = PageManager::Instance().OpenPage<PageStarQuestAnimation>(
            {.StartStarCount = c.start, .StarQuest = quest}, PageLayer::Overlay);
        bool started = false;
        // Subscribed straight after opening, before the wait runs more frames, so the start is not
        // missed.
        page->TransitInStarted.Add([&](const PageHandle&) { started = true; });
        game.Until("the page to start coming in", [&] { return started; });
        game.Frames(1);  // The bar waits a moment before it fills.
        const Ref<Node> counter = page->Page()->PageObject()->Find("counter");
        EXPECT_NEAR(counter->Find("fill")->Size().X, c.width, 0.5f) << c.start;
        const Ref<NumberTickerView> count = counter->Find("count")->GetComponent<NumberTickerView>();
        EXPECT_EQ(count->DisplayCount(), c.firstCount) << c.start;
        // Sampled on every poll, so a count seen beyond the goal on the way would raise the
        // highest above it.
        int highest = count->DisplayCount();
        game.Until("the counter to reach the goal", [&] {
            highest = std::max(highest, count->DisplayCount());
            return count->DisplayCount() == goal;
        });
        EXPECT_EQ(highest, goal) << c.start;
        game.WaitForPage("PageStarQuestAnimation");
        game.Tap("Continue");
        game.WaitUntilGone("PageStarQuestAnimation");
    }
}

}  // namespace
}  // namespace Zorvala
