#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class TimelineListView;

/// The community page's second tab: what other players did to the player.
class TabViewTimeline : public Component {
public:
    /// Asks the list to refresh; it fetches only the first time.
    void RefreshList();

    void DeclareFields(Fields& fields) override;

private:
    Ref<TimelineListView> _timelineListView;
};

}  // namespace Zorvala
