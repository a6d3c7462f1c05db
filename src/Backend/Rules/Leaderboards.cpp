/*
 * Ranks players by event points or by stars, afresh for each request. Both kinds collect Placings,
 * let Ranked sort and number them, and turn them into rows for the client. Event points come from
 * a player's record or, for a neighbour, from a pace multiplied by the days gone by. Settle uses
 * the same event ranking to mail prizes once a season has ended.
 */
#include "Backend/Rules/Leaderboards.h"

#include <fmt/format.h>

#include "Backend/Rules/Events.h"
#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Mail.h"
#include "Backend/Rules/Profiles.h"
#include "Backend/Rules/Standing.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DEventLeaderboard.h"

namespace Zorvala::Backend::Leaderboards {
namespace {

constexpr int kMaxPageSize = 100;
constexpr int kStarRows = 100;
constexpr int kPrizeMailDays = 30;

// Who is borrowed from the player data, not owned, and Rank stays 0 until Ranked fills it in.
struct Placing {
    const Player* Who;
    int64_t Score;
    int Rank = 0;
};

// Equal scores get different ranks, in the order they came in: 50, 80, 50 becomes 80 at rank 1 and
// the two 50s at ranks 2 and 3.
std::vector<Placing> Ranked(std::vector<Placing> placings) {
    std::ranges::stable_sort(placings, std::greater(), &Placing::Score);
    int rank = 0;
    for (Placing& placing : placings) placing.Rank = ++rank;
    return placings;
}

/// Neighbours earn at their pace from the season's start.
std::vector<Placing> ByPoints(const Call& call, const DEvent& event, DateTime seasonStart, DateTime at) {
    // Fractions of a day count: a pace of 120 gives 300 points after 2.5 days.
    const double days = (at - seasonStart).TotalDays();
    std::vector<Placing> placings;
    for (const Player& player : call.Data.Players.All()) {
        const auto pace = player.NeighbourPace;
        placings.push_back({&player, pace ? std::llround(*pace * days) : Events::Points(player, event)});
    }
    return Ranked(placings);
}

void MailPrize(const Call& call, Player& player, const DEvent& event, int rank) {
    // A row covers every place up to its requirement, so several can match. With requirements of
    // 1, 3 and 10, place 2 fits the last two, and the order of the table decides which is found.
    const DEventLeaderboard* tier = DEventLeaderboard::FindEntity([&](const DEventLeaderboard* row) {
        return row->IEventLeaderboardId() == event.IEventLeaderboardId() && rank <= row->IPositionRequirement();
    });
    // Places beyond the largest requirement get no mail.
    if (!tier) return;
    Mail::Send(call, player, event.name(), fmt::format("You finished the week in place {}. Well played!", rank),
               ResourceText::ParseJoined(tier->RRewards()), kPrizeMailDays);
}

std::vector<SStarRankingUser> ByStars(const Play& play, const std::vector<const Player*>& players) {
    std::vector<Placing> placings;
    for (const Player* player : players) placings.push_back({player, Standing::Stars(*player)});

    std::vector<SStarRankingUser> rows;
    for (const auto& [who, stars, rank] : Ranked(placings)) {
        // The player's own row stays in at whatever rank. It is recognised by address, so play.Me
        // must be the very object that the list points to.
        if (rank > kStarRows && who != &play.Me) continue;
        const PublicProfile& profile = who->Profile;
        rows.push_back({who->Uid, profile.DisplayName, static_cast<int>(stars), rank, profile.AvatarId, profile.FrameId,
                        profile.BackgroundId});
    }
    return rows;
}

}  // namespace

std::vector<SEventRankingUser> EventPage(Play& play, int leaderboardId, int page, int pageSize) {
    Require(page >= 0 && pageSize > 0 && pageSize <= kMaxPageSize, "There is no such page.");
    const std::vector<const DEvent*> events = Events::Running(play.Now);
    const auto event = std::ranges::find(events, leaderboardId, &DEvent::IEventLeaderboardId);
    // Id 0 is refused even if a running event carries it.
    Require(leaderboardId != 0 && event != events.end(), "There is no such leaderboard.");

    std::vector<SEventRankingUser> rows;
    // The season is read without a check, which relies on a running event having one at this
    // moment.
    const DateTime seasonStart = EventSeason::At(**event, play.Now)->Start;
    for (const auto& [who, points, rank] : ByPoints(play, **event, seasonStart, play.Now)) {
        // Pages count from 0: with 20 rows to a page, rank 20 is on page 0 and rank 21 on page 1.
        if ((rank - 1) / pageSize != page && !(page == 0 && who == &play.Me)) continue;
        rows.push_back({who->Uid, who->Profile.DisplayName, Standing::Level(*who), rank, points, Profiles::Card(*who)});
    }
    return rows;
}

void Settle(Call& call, const DEvent& event, const EventSeason& season) {
    for (const auto& [who, points, rank] : ByPoints(call, event, season.Start, season.End)) {
        // Neighbours win nothing but keep their places, so a player behind two of them is paid for
        // place 3.
        if (who->NeighbourPace || points == 0) continue;
        MailPrize(call, call.Data.Players.Edit(who->Uid), event, rank);
    }
}

std::vector<SStarRankingUser> GlobalStars(Play& play) {
    std::vector<const Player*> players;
    for (const Player& player : play.Data.Players.All()) players.push_back(&player);
    return ByStars(play, players);
}

std::vector<SStarRankingUser> FriendStars(Play& play) {
    std::vector<const Player*> players = Friends::Of(play);
    if (!players.empty()) players.push_back(&play.Me);
    return ByStars(play, players);
}

}  // namespace Zorvala::Backend::Leaderboards
