/*
 * Declares the page for a reached milestone together with the param it is opened with. The counter
 * takes its start from StartStarCount and its goal from StarMilestone, and the whole param also
 * goes to the info view.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceStarMilestone;
class StarGoalCounter;
class StarMilestoneInfoView;
class VantorImage;

struct PageStarMilestoneAnimationParam : ZorvalaPageParam<> {
    int StartStarCount = 0;
    // Must be set, since the page dereferences it as it opens.
    Ref<InstanceStarMilestone> StarMilestone;
    /// None after the highest milestone.
    Ref<InstanceStarMilestone> NextMilestone;
};

/// Celebrates a milestone just reached.
class PageStarMilestoneAnimation : public ZorvalaPage<PageStarMilestoneAnimationParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitInEnded() override;

private:
    Ref<ZorvalaButton> _closeButton;
    Ref<VantorImage> _rewardIcon;
    Ref<StarGoalCounter> _counter;
    Ref<Text> _nextRewardLabel;
    Ref<StarMilestoneInfoView> _starMilestoneInfoView;
};

}  // namespace Zorvala
