#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/VantorGridListView.h"
#include "Game/Data/InstanceResource.h"

namespace Zorvala {

class ZorvalaResourceIconView;

using ResourceModel = ImageModel<Ref<InstanceResource>>;

/// A cell that shows a resource, and whether it is selected.
class ZorvalaResourceIconGridListItemView : public ImageScrollListItemView<ResourceModel> {
public:
    void UpdateViews(int index, const ResourceModel& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<Node> _view;
    Ref<ZorvalaResourceIconView> _resourceIcon;
};

/// A scrolling grid of resources.
class ZorvalaResourceIconGridListView : public VantorGridListView<ResourceModel, ZorvalaResourceIconGridListItemView> {
};

}  // namespace Zorvala
