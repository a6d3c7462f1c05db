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

    /// In seconds.
    float BurstDelay = 0;

private:
    Task<> ShowRewardAsync();

    Ref<ZorvalaButton> _closeButton;
    Ref<ZorvalaResourceIconView> _rewardIcon;
    Ref<StarGoalCounter> _counter;
};

}  // namespace Zorvala
