/*
 * Looks up the event by the id in the page parameter and hands it to the panel that matches its
 * type, hiding the other two.
 */
#include "Game/Modules/SeasonEvent/PageEvent.h"

#include "Game/Data/InstanceEvent.h"
#include "Game/Modules/SeasonEvent/PageEventCollectible.h"
#include "Game/Modules/SeasonEvent/PageEventLeaderboard.h"
#include "Game/Modules/SeasonEvent/PageEventMilestone.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageEvent);

void PageEvent::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("milestone", _milestone);
    fields.Required("leaderboard", _leaderboard);
    fields.Required("collectible", _collectible);
}

void PageEvent::TransitInStarted() {
    _closeButton->OnClick(this, &PageEvent::ClosePage);
    ZorvalaPage::TransitInStarted();

    const Ref<InstanceEvent> event = ZorvalaEventManager::Instance().GetEventByEventId(Data().Data);
    // An unknown id gives no event, so all three panels are hidden and none is initialised. The
    // null test comes first because the type is read from the event, and Init runs only on the
    // panel that is shown.
    const auto showIf = [&](EventType type, const auto& panel) {
        const bool shown = event && event->EventType() == type;
        panel->SetActive(shown);
        if (shown) panel->Init(event);
    };
    showIf(EventType::Milestone, _milestone);
    showIf(EventType::Leaderboard, _leaderboard);
    showIf(EventType::Collectible, _collectible);
}

}  // namespace Zorvala
