/*
 * Queues events whose milestones were passed and presents the rewards one page at a time.
 * AnimateProgress adds an event with the last index shown, TakeNextMilestone advances that index,
 * and ShowNotificationsAsync waits for each page before it takes the next milestone.
 */
#include "Game/Modules/SeasonEvent/EventMilestoneNotificationBar.h"

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Schema/Tables/DEventMilestone.h"

namespace Zorvala {

ZORVALA_COMPONENT(EventMilestoneNotificationBar);

Ref<EventMilestoneNotificationBar> EventMilestoneNotificationBar::Current() {
    return MainCanvas() ? MainCanvas()->EventMilestoneNotificationBar : nullptr;
}

void EventMilestoneNotificationBar::AnimateProgress(Ref<InstanceEvent> instanceEvent, int fromMilestoneIndex) {
    const auto isSameEvent = [&](const auto& queued) { return queued.InstanceEvent == instanceEvent; };
    // An event that is still queued isn't added again and keeps its earlier start index. Nothing
    // is lost by that, because TakeNextMilestone reads the event's current index on each call.
    if (std::ranges::none_of(_notifications, isSameEvent))
        _notifications.push_back({instanceEvent, fromMilestoneIndex});
}

std::optional<EventMilestoneNotificationBar::Due> EventMilestoneNotificationBar::TakeNextMilestone() {
    while (!_notifications.empty()) {
        auto& [event, shownIndex] = _notifications.front();
        const DEventMilestone* last = event->GetLastMilestone();
        // The last defined milestone caps the index, and an event without milestones gives at most
        // 0 and so drops out of the queue.
        const int reached = std::min(event->CurrentMilestoneIndex(), last ? last->IMilestoneIndex() : 0);
        // shownIndex refers to the queued entry, so progress survives between calls. With 1 shown
        // and 3 reached, two calls return milestones 2 and 3, and the next call removes the entry.
        // An index with no milestone is skipped.
        for (shownIndex = std::max(shownIndex, 0); shownIndex < reached;) {
            if (const DEventMilestone* milestone = event->Milestones().GetOr(++shownIndex))
                return Due{event, milestone};
        }
        _notifications.pop_front();
    }
    return std::nullopt;
}

Task<> EventMilestoneNotificationBar::ShowNotificationsAsync() {
    while (const auto due = TakeNextMilestone()) co_await ShowRewards(*due);
}

Task<> EventMilestoneNotificationBar::ShowRewards(Due due) {
    if (const auto machine = GachaponController::Instance()) machine->SetAutoRoll(false, false);
    // Held as a local of the coroutine, so the pause lasts until the reward page has finished.
    const TopMenuPause pause = TopMenuPause::Take();
    co_await PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = RewardDisplay::FromResources(InstanceResourceFactory::ParseResources(due.Milestone->RRewards())),
         .TitleSpriteAddress = due.Event->RewardTitleImage(),
         .TopMenuUpdatePauseId = pause.Id(),
         .TitleType = CollectResourceTitleType::Event});
}

}  // namespace Zorvala
