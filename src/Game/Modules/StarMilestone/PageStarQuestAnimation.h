#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceAchievement;
class StarGoalCounter;
class ZorvalaResourceIconView;

struct PageStarQuestAnimationParam : ZorvalaPageParam<> {
    int StartStarCount = 0;
    Ref<InstanceAchievement> StarQuest;
};

/// Celebrates a star quest just claimed, and flies its reward to the HUD.
class PageStarQuestAnimation : public ZorvalaPage<PageStarQuestAnimationParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitInEnded() override;

    /// The reward has been sent off to the counters, or there is none to send.
    bool HasLaunchedReward() const { return _hasLaunchedReward; }

    /// In seconds.
    float BurstDelay = 0;

private:
    Task<> ShowRewardAsync();

    Ref<ZorvalaButton> _closeButton;
    Ref<ZorvalaResourceIconView> _rewardIcon;
    Ref<StarGoalCounter> _counter;
    bool _hasLaunchedReward = false;
};

}  // namespace Zorvala
