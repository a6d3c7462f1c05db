#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class InstanceEventRanking;
class PageEventPlayerRank;

/// One row of an event's leaderboard.
class PageEventListItemView : public VantorScrollListItemView<Ref<InstanceEventRanking>> {
public:
    void UpdateViews(int index, const Ref<InstanceEventRanking>& ranking) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<PageEventPlayerRank> _rank;
};

/// The places of an event's leaderboard that have been fetched.
class PageEventListView : public VantorScrollListView<Ref<InstanceEventRanking>, PageEventListItemView> {};

}  // namespace Zorvala
