/*
 * Runs a counter up to the goal of a claimed quest while the first of its rewards is shown and
 * then burst from its icon. Counter and reward are separate tasks that the page's transition
 * doesn't wait for. HasLaunchedReward is how other code can follow the reward task.
 */
#include "Game/Modules/StarMilestone/PageStarQuestAnimation.h"

#include <algorithm>

#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/StarMilestone/StarGoalCounter.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageStarQuestAnimation);

void PageStarQuestAnimation::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("counter", _counter);
    fields.Required("burstDelay", BurstDelay);
}

void PageStarQuestAnimation::TransitInStarted() {
    StopAutoRoll();
    // The stars of the milestones before may already lie beyond this goal: the counter then rests on it.
    const int goal = Data().StarQuest->TotalProgress();
    // With 120 stars and a goal of 100 it starts and ends at 100; with 80 stars it runs from 80 to
    // 100.
    _counter->RunAsync(std::min(Data().StartStarCount, goal), goal).Forget();
    ShowRewardAsync().Forget();
    ZorvalaPage::TransitInStarted();
}

void PageStarQuestAnimation::TransitInEnded() {
    ZorvalaPage::TransitInEnded();
    _closeButton->OnClick(this, &PageStarQuestAnimation::ClosePage);
}

Task<> PageStarQuestAnimation::ShowRewardAsync() {
    const ResourceList rewards = Data().StarQuest->Rewards();
    _rewardIcon->SetActive(!rewards.empty());
    if (rewards.empty()) {
        // Set here as well, so code that waits for the flag isn't left waiting when there is no
        // reward.
        _hasLaunchedReward = true;
        co_return;
    }

    _rewardIcon->SetUi(rewards.front());
    // Delay gets whole milliseconds: 0.35 seconds become 350.
    co_await Delay(RoundToInt(BurstDelay * 1000), Lifetime());
    MainCanvas()->CollectResourceView->Burst(_rewardIcon);
    _hasLaunchedReward = true;
}

}  // namespace Zorvala
