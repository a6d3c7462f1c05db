#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class InstanceStage;
class Text;

/// A stage's name, the level that it asks for, and whether it can be visited.
class StageInfoView : public Component {
public:
    void SetUi(const Ref<InstanceStage>& stage);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _nameLabel, _levelRequirementLabel, _buttonLabel;
    Ref<Node> _lockedButton;
};

/// One stage of the list.
class StageListItemView : public ImageScrollListItemView<ImageModel<Ref<InstanceStage>>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const ImageModel<Ref<InstanceStage>>& model) override;

    void DeclareFields(Fields& fields) override;

private:
    Ref<StageInfoView> _stageInfoView;
};

/// A list of adventure stages.
class StageListView : public VantorScrollListView<ImageModel<Ref<InstanceStage>>, StageListItemView> {};

}  // namespace Zorvala
