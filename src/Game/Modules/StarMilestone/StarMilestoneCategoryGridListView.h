#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/VantorCategoryGridListView.h"

namespace Zorvala {

class InstanceStarMilestoneGroup;
class StarMilestoneInfoView;
class Text;

using StarMilestoneCell = ImageModel<Ref<InstanceStarMilestoneGroup>>;

/// The tile of one ladder of milestones.
class StarMilestoneGridListItemView : public ImageScrollListItemView<StarMilestoneCell> {
public:
    void UpdateViews(int index, const StarMilestoneCell& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<StarMilestoneInfoView> _infoView;
};

/// A row of tiles, or the header above them.
class StarMilestoneCategoryGridCategoryView : public MyCellGroupViewsHolder<std::string, StarMilestoneCell> {
public:
    void ShowHeader(const std::string& category) override;

protected:
    void CollectViews() override;

private:
    Ref<Text> _categoryLabel;
};

/// The ladders of milestones as tiles under headers.
class StarMilestoneCategoryGridListView
    : public VantorCategoryGridListView<StarMilestoneCell, std::string, StarMilestoneCategoryGridCategoryView,
                                        StarMilestoneGridListItemView> {};

}  // namespace Zorvala
