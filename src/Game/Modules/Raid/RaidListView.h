#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class InstanceRaid;
class Text;
class ZorvalaResourceIconView;

/// A raid's name, open days, monster and entry cost. Every part is optional.
class RaidInfoView : public Component {
public:
    void SetUi(const Ref<InstanceRaid>& raid);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _nameLabel, _daysLabel;
    Ref<ZorvalaResourceIconView> _iconView, _costView;
};

/// One raid of the list.
class RaidListItemView : public ImageScrollListItemView<ImageModel<Ref<InstanceRaid>>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const ImageModel<Ref<InstanceRaid>>& model) override;

    void DeclareFields(Fields& fields) override;

private:
    Ref<RaidInfoView> _raidInfoView;
};

/// A list of raids.
class RaidListView : public VantorScrollListView<ImageModel<Ref<InstanceRaid>>, RaidListItemView> {};

}  // namespace Zorvala
