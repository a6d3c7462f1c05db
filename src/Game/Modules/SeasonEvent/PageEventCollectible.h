#pragma once

#include "Game/Modules/SeasonEvent/EventPanel.h"

namespace Zorvala {

class InstanceResourcePoolView;
class PageEventCollectibleItemView;
class ScrollView;
class ZorvalaButton;

/// The panel of a collectible event: its treasures, the next one, and the prize for them all.
class PageEventCollectible : public EventPanel {
public:
    void Init(Ref<InstanceEvent> event);
    /// Scrolls that item of the row to the middle, as far as the row reaches.
    void CenterOnItem(const Ref<Node>& target);
    void DeclareFields(Fields& fields) override;

private:
    void ShowNextItem();
    void ShowItems();
    /// Once the row has been laid out, a frame later.
    Task<> ScrollToStartAsync();
    void ShowDescription();

    Ref<ZorvalaButton> _infoButton;
    Ref<Text> _txtItemCount, _progressImageQuantityLabel;
    Ref<VantorImage> _progressImage;
    Ref<InstanceResourcePoolView> _rewardIcons;
    Ref<PageEventCollectibleItemView> _collectiableItemView;
    Ref<ScrollView> _itemScrollView;
    std::vector<Ref<PageEventCollectibleItemView>> _collectibleItemViews;
};

}  // namespace Zorvala
