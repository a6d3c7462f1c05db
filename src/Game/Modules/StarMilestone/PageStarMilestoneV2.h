#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class StarMilestoneCategoryGridListView;
class StarMilestoneGridListItemView;
class StarProgressItemView;

/// Every kind of star milestone as a tile, under the next star goal.
class PageStarMilestoneV2 : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void RefreshList();
    void CategoryGridListViewOnIconClickedEvt(const Ref<StarMilestoneGridListItemView>& view);

    Ref<ZorvalaButton> _closeButton;
    Ref<StarMilestoneCategoryGridListView> _categoryGridListView;
    Ref<StarProgressItemView> _starProgressItemView;
};

}  // namespace Zorvala
