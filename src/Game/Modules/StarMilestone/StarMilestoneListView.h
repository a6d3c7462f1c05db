#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class InstanceStarMilestone;
class StarMilestoneInfoView;

/// One row of the list of milestones.
class StarMilestoneListItemView : public VantorScrollListItemView<Ref<InstanceStarMilestone>> {
public:
    void UpdateViews(int index, const Ref<InstanceStarMilestone>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<StarMilestoneInfoView> _infoView;
};

/// Milestones as the rungs of a ladder.
class StarMilestoneListView : public VantorScrollListView<Ref<InstanceStarMilestone>, StarMilestoneListItemView> {};

}  // namespace Zorvala
