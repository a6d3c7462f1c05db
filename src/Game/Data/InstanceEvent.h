#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class DEvent;
class DEventMilestone;
class DEventPoints;

/// One running event, and where the player stood on its milestone ladder at the last update.
/// Making one that the tables do not know throws.
class InstanceEvent : public Object {
public:
    explicit InstanceEvent(const SEvent& record) { UpdateData(record); }

    void UpdateData(const SEvent& record);

    int EventId() const;
    std::string EventName() const;
    Zorvala::EventType EventType() const;
    bool IsSeasonal() const;
    std::string Description() const;
    int EventLeaderboardId() const;
    int EventPointId() const;
    int EventMilestonePointTypeId() const;
    /// The end of the season under way by the server's clock; out of season, the row's own end, and the end of time
    /// when that is no date.
    DateTime EndDate() const;

    std::string EventIcon() const;
    std::string EventTitleImage() const;
    std::string EventBackingImage() const;
    std::string EventMiniTitleImage() const;
    std::string EventMiniPanelBackingImage() const;
    std::string RewardTitleImage() const;

    /// One point of the event's currency.
    Ref<InstanceResource> GetMilestonePoint() const;
    /// What each kind of pull earns.
    const std::vector<const DEventPoints*>& EventPoints() const { return _eventPoints; }
    /// By milestone index.
    const OrderedMap<int, const DEventMilestone*>& Milestones() const { return _milestones; }
    /// Null for an event without milestones.
    const DEventMilestone* GetLastMilestone() const;
    int CurrentMilestoneIndex() const { return _currentMilestoneIndex; }
    bool IsMaxTier() const;
    int64_t CurrentTotalPoints() const { return _currentTotalPoints; }
    int64_t CurrentMilestoneBasePoints() const;
    /// At the top of the ladder these two stay as they last were.
    int64_t NextMilestoneBasePoints() const { return _nextMilestoneBasePoints; }
    const ResourceList& NextMilestoneRewards() const { return _nextMilestoneRewards; }

private:
    void LoadRows(int eventId);

    const DEvent* _gameData = nullptr;
    OrderedMap<int, const DEventMilestone*> _milestones;
    std::vector<const DEventPoints*> _eventPoints;
    int _currentMilestoneIndex = 0;
    int64_t _currentTotalPoints = 0;
    int64_t _nextMilestoneBasePoints = 0;
    ResourceList _nextMilestoneRewards;
};

}  // namespace Zorvala
