/*
 * Keeps the season events in two maps that share the same objects, _events by id and _current by
 * type. OnUpdateEvent is the way in: it creates an unknown event or updates the held one in place,
 * so a reference given out earlier sees the new data. GetLeaderboard stands apart, passing a page
 * on without storing it.
 */
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"

#include "Base/Format.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/SeasonEvent/EventMilestoneNotificationBar.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DEvent.h"

namespace Zorvala {

void ZorvalaEventManager::OnUpdateEvents(const std::vector<SEvent>& sEvents) {
    // Dispatch is off here so that listeners hear once about the whole batch: three events raise
    // OnEventUpdated once, and an empty list does not raise it.
    for (const SEvent& sEvent : sEvents) OnUpdateEvent(sEvent, false);
    if (!sEvents.empty()) OnEventUpdated();
}

void ZorvalaEventManager::OnUpdateEvent(const SEvent& sEvent, bool dispatch) {
    // An event without a row in the DEvent table is logged and reaches neither map.
    if (!DEvent::GetEntityByKeyEventPK(sEvent.EventId)) {
        return MainAppLog::LogError("ZorvalaEventManager", Format("Unknown event {0}", sEvent.EventId));
    }

    auto event = GetEventByEventId(sEvent.EventId);
    if (event) {
        UpdateKnownEvent(event, sEvent);
    } else {
        event = MakeRef<InstanceEvent>(sEvent);
        _events[sEvent.EventId] = event;
    }
    // An update counts as an arrival too. If milestone events 7 and 9 arrive in that order, 9 is
    // current until 7 is updated again.
    _current[event->EventType()] = event;
    if (dispatch) OnEventUpdated();
}

void ZorvalaEventManager::UpdateKnownEvent(const Ref<InstanceEvent>& event, const SEvent& sEvent) {
    // Both values must be read before UpdateData, which overwrites them in the same object.
    const int fromIndex = event->CurrentMilestoneIndex();
    const int64_t from = event->CurrentTotalPoints();
    event->UpdateData(sEvent);
    // Going from 120 to 150 points is animated; staying at 120 or falling is not, nor is any gain
    // while the event feature is locked.
    if (event->CurrentTotalPoints() <= from || !FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::Event))
        return;

    if (const auto bar = EventMilestoneNotificationBar::Current()) bar->AnimateProgress(event, fromIndex);
}

void ZorvalaEventManager::Clear() {
    _events.clear();
    _current.clear();
    if (const auto bar = EventMilestoneNotificationBar::Current()) bar->Clear();
}

Ref<InstanceEvent> ZorvalaEventManager::GetFirstSeasonalEvent() const {
    for (const auto& [id, event] : _events) {
        if (event->IsSeasonal()) return event;
    }
    return nullptr;
}

Task<ApiResponse<std::vector<SEventRankingUser>>> ZorvalaEventManager::GetLeaderboard(int leaderboardId, int page,
                                                                                      int total) {
    auto answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.GetEventLeaderboardRankingsAsync(leaderboardId, page, total); });
    // The value is read only after this check; a failed call gives the caller an error without
    // rows.
    if (!answer.IsOk()) co_return ApiResponseType::Error;
    co_return ApiResponse(ApiResponseType::Success, std::move(*answer.Value));
}

}  // namespace Zorvala
