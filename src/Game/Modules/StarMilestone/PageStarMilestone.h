#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class StarMilestoneInfoView;
class StarMilestoneListView;

/// The milestones as one ladder, up to a little beyond the next one.
class PageStarMilestone : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void RefreshList();

    Ref<VantorButton> _closeButton;
    Ref<StarMilestoneInfoView> _currentMilestoneView;
    Ref<StarMilestoneListView> _listView;
};

}  // namespace Zorvala
