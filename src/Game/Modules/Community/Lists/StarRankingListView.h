#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"
#include "Game/Data/InstanceStarRanking.h"

namespace Zorvala {

class AvatarView;
class Text;

/// One place of a star ranking, as a row or on the podium. Every part is optional.
class StarRankingListItemView : public VantorScrollListItemView<Ref<InstanceStarRanking>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceStarRanking>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<AvatarView> _avatarView;
    Ref<Text> _nameLabel, _rankLabel, _starCountLabel;
    Ref<Node> _highlight;
};

/// The places below the podium.
class StarRankingListView : public VantorScrollListView<Ref<InstanceStarRanking>, StarRankingListItemView> {};

}  // namespace Zorvala
