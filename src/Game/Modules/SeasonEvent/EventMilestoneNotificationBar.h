#pragma once

#include <deque>

#include "Engine/Scene/Component.h"

namespace Zorvala {

class DEventMilestone;
class InstanceEvent;

/// An event whose points grew, and the last of its milestones that has been presented.
struct EventMilestoneNotificationModel {
    Ref<Zorvala::InstanceEvent> InstanceEvent;
    int FromMilestoneIndex = 0;
};

/// Remembers the event milestones that were passed, and after a roll presents one reward page for each.
class EventMilestoneNotificationBar : public Component {
public:
    /// The one on the main UI canvas; none before that exists.
    static Ref<EventMilestoneNotificationBar> Current();

    /// Queues the milestones after that index. It animates nothing itself.
    void AnimateProgress(Ref<InstanceEvent> instanceEvent, int fromMilestoneIndex);
    Task<> ShowNotificationsAsync();
    void ShowNotifications() { ShowNotificationsAsync().Forget(); }
    void Clear() { _notifications.clear(); }

    /// A milestone that is due, and its event.
    struct Due {
        Ref<InstanceEvent> Event;
        const DEventMilestone* Milestone;
    };
    /// Takes the next milestone off the queue. Each comes only once, however often its event was queued.
    std::optional<Due> TakeNextMilestone();

private:
    Task<> ShowRewards(Due due);

    std::deque<EventMilestoneNotificationModel> _notifications;
};

}  // namespace Zorvala
