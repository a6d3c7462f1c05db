/*
 * Joins an event's table rows with the player's place on its milestone ladder. An update loads the
 * rows first, then stores the milestone index, takes the point balance from the resource manager
 * and works out the next step. The balance and the next step are snapshots, while the end date is
 * worked out at each call.
 */
#include "Game/Data/InstanceEvent.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/RequireRow.h"
#include "Game/Server/DateTimeManager.h"
#include "Schema/DateText.h"
#include "Schema/EventSeason.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DEventMilestone.h"
#include "Schema/Tables/DEventPoints.h"

namespace Zorvala {

namespace {

// Takes the quantity of the first resource in the requirement. A missing milestone or an empty
// requirement needs 0 points.
int64_t PointsNeeded(const DEventMilestone* milestone) {
    if (!milestone) return 0;
    const auto requirement = InstanceResourceFactory::ParseResources(milestone->RRequirement());
    return requirement.empty() ? 0 : requirement.front()->Quantity();
}

}  // namespace

void InstanceEvent::UpdateData(const SEvent& record) {
    // Must come first: the point balance below is looked up by a type id from _gameData, and the
    // loop walks the milestones loaded here. An unknown event throws before the progress changes.
    LoadRows(record.EventId);
    _currentMilestoneIndex = record.CurrentMilestoneIndex;
    // Points gained later show only after the next update, so the player's resources should be
    // current before this runs.
    _currentTotalPoints = ZorvalaResourceManager::Instance().GetResourceQuantity(GetMilestonePoint());

    for (const auto& [index, milestone] : _milestones) {
        // Finds the milestone one above the current index: at index 2 it is the one with index 3.
        // When there is none, the loop leaves the next step alone.
        if (index - 1 != _currentMilestoneIndex) continue;
        _nextMilestoneBasePoints = PointsNeeded(milestone);
        _nextMilestoneRewards = InstanceResourceFactory::ParseResources(milestone->RRewards());
    }
}

void InstanceEvent::LoadRows(int eventId) {
    // Set before the searches below, since both compare against ids in this row.
    _gameData = RequireRow(DEvent::GetEntityByKeyEventPK(eventId), "Event", eventId);
    _eventPoints =
        DEventPoints::FindEntities([this](const auto* row) { return row->IEventPointId() == EventPointId(); });
    // The object can be updated with another event's record, whose ladder must not mix with the
    // old one.
    _milestones.clear();
    for (const auto* row : DEventMilestone::All()) {
        // If two rows share an index, the later one in the table wins.
        if (row->IEventMilestoneId() == _gameData->IEventMilestoneId()) _milestones[row->IMilestoneIndex()] = row;
    }
}

int InstanceEvent::EventId() const {
    return _gameData->IEventId();
}

std::string InstanceEvent::EventName() const {
    return _gameData->name();
}

EventType InstanceEvent::EventType() const {
    return _gameData->IEventType();
}

bool InstanceEvent::IsSeasonal() const {
    return _gameData->BIsSeasonal();
}

std::string InstanceEvent::Description() const {
    return _gameData->SDescription();
}

int InstanceEvent::EventLeaderboardId() const {
    return _gameData->IEventLeaderboardId();
}

int InstanceEvent::EventPointId() const {
    return _gameData->IEventPointId();
}

int InstanceEvent::EventMilestonePointTypeId() const {
    return _gameData->IEventMilestonePointTypeId();
}

DateTime InstanceEvent::EndDate() const {
    // The season is looked up at each call, so the answer can change as the server's clock moves
    // on.
    if (const auto season = EventSeason::At(*_gameData, DateTimeManager::Instance().GetServerTimestamp()))
        return season->End;
    return ParseDateText(_gameData->SEndDate()).value_or(DateTime::MaxValue());
}

std::string InstanceEvent::EventIcon() const {
    return _gameData->GetSIconAssetAddress();
}

std::string InstanceEvent::EventTitleImage() const {
    return _gameData->GetSTitleImageAssetAddress();
}

std::string InstanceEvent::EventBackingImage() const {
    return _gameData->GetSBackingImageAssetAddress();
}

std::string InstanceEvent::EventMiniTitleImage() const {
    return _gameData->GetSMiniTitleImageAssetAddress();
}

std::string InstanceEvent::EventMiniPanelBackingImage() const {
    return _gameData->GetSMiniBackingImageAssetAddress();
}

std::string InstanceEvent::RewardTitleImage() const {
    return _gameData->GetSRewardTitleAssetAddress();
}

Ref<InstanceResource> InstanceEvent::GetMilestonePoint() const {
    return InstanceResourceFactory::Create<InstanceEventMilestonePoint>(EventMilestonePointTypeId(), 1);
}

const DEventMilestone* InstanceEvent::GetLastMilestone() const {
    // The empty check is needed because the maximum of an empty range is undefined.
    return _milestones.empty() ? nullptr : _milestones.at(std::ranges::max(_milestones.Keys()));
}

bool InstanceEvent::IsMaxTier() const {
    const auto* last = GetLastMilestone();
    // An event without milestones is not at its top tier, whatever the index.
    return last && last->IMilestoneIndex() == _currentMilestoneIndex;
}

int64_t InstanceEvent::CurrentMilestoneBasePoints() const {
    // An index that has no milestone counts as 0 points.
    return PointsNeeded(_milestones.GetOr(_currentMilestoneIndex));
}

}  // namespace Zorvala
