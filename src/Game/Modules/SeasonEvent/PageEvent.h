#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class PageEventCollectible;
class PageEventLeaderboard;
class PageEventMilestone;

/// Shows the event with the given id on the panel of its kind.
class PageEvent : public ZorvalaPage<ZorvalaPageParam<int>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<ZorvalaButton> _closeButton;
    Ref<PageEventMilestone> _milestone;
    Ref<PageEventLeaderboard> _leaderboard;
    Ref<PageEventCollectible> _collectible;
};

}  // namespace Zorvala
