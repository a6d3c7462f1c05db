/*
 * Turns rolls into event points, pays the milestones that those points reach and closes seasons
 * that are over. Points are ordinary holdings, while `EventSteps` keeps the number of the last
 * milestone paid for each event. `ScoreRoll` grants points and then lets `PayMilestones` climb the
 * ladder; `Restart` clears both the points and the step, which have to go together.
 */
#include "Backend/Rules/Events.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Leaderboards.h"
#include "Backend/Rules/Standing.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DEventMilestone.h"
#include "Schema/Tables/DEventPoints.h"

namespace Zorvala::Backend::Events {
namespace {

bool TakesPart(const Player& player, const DEvent& event) {
    switch (event.IEventType()) {
        case EventType::Leaderboard:
            return Standing::HasUnlocked(player, FeatureUnlockType::EventLeaderboard);
        case EventType::Lottery:
            return Standing::HasUnlocked(player, StarMilestoneType::UnlockLottery);
        default:
            return Standing::HasUnlocked(player, StarMilestoneType::UnlockEvent);
    }
}

// Pity pulls score as monster pulls. A row for the exact mini game wins over the general one for
// no game, and the result is null if neither exists, in which case the event gives no points.
const DEventPoints* PointsRow(const DEvent& event, GachaPullType pull, MiniGameType game) {
    if (pull == GachaPullType::Pity) pull = GachaPullType::Monster;
    const DEventPoints* exact = DEventPoints::GetEntityByKeyEventPointsPK(event.IEventPointId(), pull, game);
    return exact ? exact : DEventPoints::GetEntityByKeyEventPointsPK(event.IEventPointId(), pull, MiniGameType::None);
}

}  // namespace

std::vector<const DEvent*> Running(DateTime now) {
    return DEvent::FindEntities([&](const DEvent* row) { return EventSeason::At(*row, now).has_value(); });
}

void EndSeasons(Call& call) {
    const DateTime weekStart = call.TheRealm().Week;
    for (const DEvent* event : DEvent::All()) {
        // The season is looked up at the start of the week, because a lookup at the present time
        // would not give one that has already ended.
        const std::optional<EventSeason> season = EventSeason::At(*event, weekStart);
        if (!season || call.Now < season->End) continue;
        // Places are settled before the points are taken away below.
        if (event->IEventLeaderboardId() != 0) Leaderboards::Settle(call, *event, *season);

        std::vector<std::string> taking;
        for (const Player& player : call.Data.Players.All()) {
            // A step entry counts as a start even without points. The uids are gathered first, so
            // that no player is edited while the list is being walked. Players with a
            // `NeighbourPace` are not restarted here.
            const bool started = Points(player, *event) > 0 || player.EventSteps.contains(event->IEventId());
            if (started && !player.NeighbourPace) taking.push_back(player.Uid);
        }
        for (const std::string& uid : taking) Restart(call.Data.Players.Edit(uid), *event);
    }
}

int64_t Points(const Player& player, const DEvent& event) {
    return Holdings::Count(player, ResourceType::EventMilestonePoints, event.IEventMilestonePointTypeId());
}

std::vector<SRewardDisplay> ScoreRoll(Play& play, GachaPullType pull, MiniGameType game, int multiplier) {
    Holdings::Amounts points;
    for (const DEvent* event : Running(play.Now)) {
        const DEventPoints* row = PointsRow(*event, pull, game);
        if (!row || !TakesPart(play.Me, *event)) continue;
        for (const ResourceAmount& each : ResourceText::ParseJoined(row->RRewards())) {
            points.push_back({each.Type, each.TypeId, each.Quantity * multiplier});
        }
    }
    // Points must be granted before the milestones are checked against them. The returned list
    // holds the points alone, not the milestone rewards.
    const std::vector<SRewardDisplay> shown = Holdings::Grant(play, points);
    PayMilestones(play);
    return shown;
}

void PayMilestones(Play& play) {
    for (const DEvent* event : Running(play.Now)) {
        // A player new to the event gets an entry at step 0, so the first row looked up is
        // milestone 1.
        int& reached = play.Me.EventSteps[event->IEventId()];
        while (const auto* next =
                   DEventMilestone::GetEntityByKeyEventMilestonePK(event->IEventMilestoneId(), reached + 1)) {
            // Points are compared but not spent, so requirements are totals for the season. With
            // milestones at 10, 30 and 60 and 35 points held, the first two pay and the loop stops
            // at the third. It also ends when the ladder has no further row.
            if (Points(play.Me, *event) < ResourceText::ParseJoined(next->RRequirement()).at(0).Quantity) break;
            ++reached;
            Holdings::Grant(play, next->RRewards());
        }
    }
}

void Restart(Player& player, const DEvent& event) {
    // Paying exactly what is held brings the points to 0.
    Holdings::Pay(player, {ResourceAmount{ResourceType::EventMilestonePoints, event.IEventMilestonePointTypeId(),
                                          Points(player, event)}});
    player.EventSteps.erase(event.IEventId());
}

std::vector<SEvent> State(const Play& play) {
    std::vector<SEvent> events;
    for (const DEvent* event : Running(play.Now)) {
        events.push_back({event->IEventId(), ValueAt(play.Me.EventSteps, event->IEventId())});
    }
    return events;
}

}  // namespace Zorvala::Backend::Events
