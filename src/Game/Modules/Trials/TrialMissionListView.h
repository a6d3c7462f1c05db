#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class BaseAnimation;
class InstanceResourcePoolView;
class InstanceTrialMission;
class Text;

/// One mission of a trial: its goal, its rewards, and a mark once it is completed.
class TrialMissionListItemView : public VantorScrollListItemView<Ref<InstanceTrialMission>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceTrialMission>& mission) override;

    void SetCompleted(bool completed) { _completed->SetActive(completed); }
    Task<> ShowCompleteAnimation();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _descriptionLabel;
    Ref<InstanceResourcePoolView> _rewards;
    Ref<Node> _completed;
    Ref<BaseAnimation> _completeAnimation;
};

/// A list of trial missions.
class TrialMissionListView : public VantorScrollListView<Ref<InstanceTrialMission>, TrialMissionListItemView> {};

}  // namespace Zorvala
