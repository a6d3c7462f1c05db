#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"
#include "Game/Data/InstanceMiniGame.h"

namespace Zorvala {

class AvatarView;
class Image;
class Sprite;
class Text;

/// One attack or steal that another player made on the player.
class TimelineListItemView : public VantorScrollListItemView<Ref<InstanceMiniGame>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceMiniGame>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<AvatarView> _avatar;
    Ref<Text> _nameLabel, _descLabel, _timeStamp;
    Ref<Image> _typeIcon;
    /// The kind icons: [0] an attack, [1] a steal.
    std::vector<Ref<Sprite>> _typeSprites;
};

/// What others did to the player. It fetches once in its life, and what it shows counts as seen.
class TimelineListView : public VantorScrollListView<Ref<InstanceMiniGame>, TimelineListItemView> {
public:
    void Refresh() { RefreshAsync().Forget(); }
    Task<> RefreshAsync();
    void DeclareFields(Fields& fields) override;

private:
    Ref<Node> _emptyLabel;
    /// A fetch has been tried; the list fetches once in its life.
    bool _refreshed = false;
    bool _isRefreshing = false;
};

}  // namespace Zorvala
