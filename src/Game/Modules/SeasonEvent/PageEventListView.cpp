/*
 * Binds a leaderboard's scroll list to its rows: an item passes its ranking on to the
 * PageEventPlayerRank it holds, then lets the base class update itself.
 */
#include "Game/Modules/SeasonEvent/PageEventListView.h"

#include "Game/Modules/SeasonEvent/PageEventPlayerRank.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageEventListItemView);
ZORVALA_COMPONENT(PageEventListView);

void PageEventListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("rank", _rank);
}

void PageEventListItemView::UpdateViews(int index, const Ref<InstanceEventRanking>& ranking) {
    _rank->Init(ranking);
    VantorScrollListItemView::UpdateViews(index, ranking);
}

}  // namespace Zorvala
