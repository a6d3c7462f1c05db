#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class Image;
class InstanceGachaponTrial;
class Text;
class VantorImage;

/// The trials of one machine, as a banner with their progress.
class GachaponTrialListItemView : public VantorScrollListItemView<Ref<InstanceGachaponTrial>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceGachaponTrial>& group) override;

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _titleImage, _bannerImage;
    Ref<Text> _gachaponNameLabel, _trialCountLabel;
    std::vector<Ref<Image>> _frames;
};

/// A list of machines' trials.
class GachaponTrialListView : public VantorScrollListView<Ref<InstanceGachaponTrial>, GachaponTrialListItemView> {};

}  // namespace Zorvala
