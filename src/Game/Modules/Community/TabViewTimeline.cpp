/*
 * Passes a refresh of the tab on to the timeline list, which must be bound before RefreshList is
 * called.
 */
#include "Game/Modules/Community/TabViewTimeline.h"

#include "Game/Modules/Community/Lists/TimelineListView.h"

namespace Zorvala {

ZORVALA_COMPONENT(TabViewTimeline);

void TabViewTimeline::DeclareFields(Fields& fields) {
    fields.Required("timelineListView", _timelineListView);
}

void TabViewTimeline::RefreshList() {
    _timelineListView->Refresh();
}

}  // namespace Zorvala
