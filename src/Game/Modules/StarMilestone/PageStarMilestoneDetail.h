#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceStarMilestoneGroup;
class StarMilestoneInfoView;

/// One ladder of milestones: its bonus now, and at the next level.
class PageStarMilestoneDetail : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceStarMilestoneGroup>>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

    Ref<StarMilestoneInfoView> MilestoneInfoView;

private:
    Ref<ZorvalaButton> _closeButton;
};

}  // namespace Zorvala
