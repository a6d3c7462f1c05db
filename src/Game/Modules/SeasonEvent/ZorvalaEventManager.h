#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Server/ApiResponse.h"
#include "Schema/Wire/Snapshot.h"
#include "Schema/Wire/Social.h"

namespace Zorvala {

class InstanceEvent;

/// The client's copy of the season events. When a known event's points grow, it tells the notification bar.
class ZorvalaEventManager : public BaseManager<ZorvalaEventManager> {
public:
    Event<> OnEventUpdated;

    void OnUpdateEvents(const std::vector<SEvent>& sEvents);
    void OnUpdateEvent(const SEvent& sEvent, bool dispatch);
    /// Also drops the notifications that have not been shown.
    void Clear();

    /// The event of that kind that arrived last, or none.
    Ref<InstanceEvent> MilestoneEvent() const { return _current.GetOr(EventType::Milestone); }
    Ref<InstanceEvent> LeaderBoardEvent() const { return _current.GetOr(EventType::Leaderboard); }
    Ref<InstanceEvent> CollectibleEvent() const { return _current.GetOr(EventType::Collectible); }

    Ref<InstanceEvent> GetEventByEventId(int id) const { return _events.GetOr(id); }
    std::vector<Ref<InstanceEvent>> GetAllEvents() const { return _events.Values(); }
    Ref<InstanceEvent> GetFirstSeasonalEvent() const;

    /// One page, counted from 0, of `total` rows.
    Task<ApiResponse<std::vector<SEventRankingUser>>> GetLeaderboard(int leaderboardId, int page, int total);

private:
    void UpdateKnownEvent(const Ref<InstanceEvent>& event, const SEvent& sEvent);

    OrderedMap<int, Ref<InstanceEvent>> _events;
    OrderedMap<EventType, Ref<InstanceEvent>> _current;
};

}  // namespace Zorvala
