#pragma once

#include <map>
#include <set>

#include "Schema/Wire/Battle.h"
#include "Schema/Wire/Features.h"
#include "Schema/Wire/Lottery.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala::Backend {

/// What other players see.
struct PublicProfile {
    std::string DisplayName;
    GenderType Gender = GenderType::None;
    std::optional<DateTime> RenamedAt;
    DateTime LastLogin;
    int AvatarId = 1;
    int FrameId = 0;
    int BackgroundId = 1;
    std::vector<int> Emblems;
    std::vector<int> Showcases;
    int Likes = 0;
    ZORVALA_JSON(DisplayName, Gender, RenamedAt, LastLogin, AvatarId, FrameId, BackgroundId, Emblems, Showcases, Likes);
};

/// Deeds counted towards quests, by category and then by kind (0 counts all kinds), and the quests claimed.
struct QuestLog {
    std::map<int, std::map<int, int>> Counts;
    std::set<int> Claimed;
    ZORVALA_JSON(Counts, Claimed);
};

/// Everything that starts afresh at midnight, universal time.
struct DayLog {
    DateTime Date;
    QuestLog Quests;
    /// By mini game type.
    std::map<int, int> MiniGameAds;
    /// By dungeon.
    std::map<int, int> DungeonAds;
    int LotteryAds = 0;
    int StageRefreshes = 0;
    int Raids = 0;
    std::set<std::string> Liked;
    ZORVALA_JSON(Date, Quests, MiniGameAds, DungeonAds, LotteryAds, StageRefreshes, Raids, Liked);
};

/// A mini game that a later request may still refer to.
struct OpenMiniGame {
    SMiniGame Game;
    /// Its gold or pets were paid.
    bool Settled = false;
    bool Doubled = false;
    int ThrowsLeft = 0;
    ZORVALA_JSON(Game, Settled, Doubled, ThrowsLeft);
};

/// A failed catch that may be retried.
struct OpenCatch {
    std::string Uid;
    int PetId = 0;
    /// Empty unless the pet was met in a mini game.
    std::string MiniGameUid;
    int Retries = 0;
    bool AdWatched = false;
    ZORVALA_JSON(Uid, PetId, MiniGameUid, Retries, AdWatched);
};

/// The purchases of one bundle in its current period.
struct BundleLog {
    int Total = 0;
    DateTime LastBoughtAt;
    ZORVALA_JSON(Total, LastBoughtAt);
};

/// An outcome that a test has ordered for a coming roll: a mini game, or else a resource text.
struct ForcedRoll {
    int MiniGameId = 0;
    std::string Reward;
    ZORVALA_JSON(MiniGameId, Reward);
};

/// The whole of one player's game. Stored under the uid.
struct Player {
    std::string Uid;
    /// For a simulated neighbour, the leaderboard points earned in a day; absent for a real player.
    std::optional<int> NeighbourPace;
    PublicProfile Profile;
    OrderedMap<std::string, std::string> Settings;

    /// Quantities by resource type and then by id. Cosmetics are here too, one of each.
    std::map<int, std::map<int, int64_t>> Stacks;
    /// The next step of each item that is refilling.
    std::map<int, DateTime> Refills;
    std::map<int, SUserPet> Pets;
    OrderedMap<std::string, SUserPetFusion> FusionPets;
    std::set<int> SpeciesCollected;
    /// The stars of pets that were used up; they still count.
    int RetiredStars = 0;
    std::set<int> Albums;

    std::map<int, SUserGacha> Machines;
    std::set<int> DefeatedBosses;
    int Lives = 0;
    int FreeRolls = 0;
    std::vector<OpenMiniGame> MiniGames;

    std::optional<OpenCatch> Catch;
    /// In percent, by the pet's rarity.
    std::map<int, float> CatchPity;
    SUserStage Stage;
    std::map<int, int> Talents;
    std::map<int, int> RaidLevels;
    std::map<int, SDailyDungeon> Dungeons;
    std::set<int> Trials;

    DayLog Today;
    QuestLog Quests;
    std::map<int, SCalendarProgress> Calendars;
    /// The milestones reached, by event.
    std::map<int, int> EventSteps;
    std::vector<SInbox> Mails;

    SShop Shop;
    std::map<std::string, BundleLog> Bundles;
    std::set<int> VipLevelsClaimed;
    int LotteryRolls = 0;
    std::vector<SUserLuckyBall> LuckyBalls;

    /// The neighbours' attacks and steals, latest first.
    std::vector<SMiniGame> Timeline;
    std::optional<DateTime> NextVisit;

    std::vector<ForcedRoll> ForcedRolls;
    std::optional<bool> ForcedCatch;

    ZORVALA_JSON(Uid, NeighbourPace, Profile, Settings, Stacks, Refills, Pets, FusionPets, SpeciesCollected,
                 RetiredStars, Albums, Machines, DefeatedBosses, Lives, FreeRolls, MiniGames, Catch, CatchPity, Stage,
                 Talents, RaidLevels, Dungeons, Trials, Today, Quests, Calendars, EventSteps, Mails, Shop, Bundles,
                 VipLevelsClaimed, LotteryRolls, LuckyBalls, Timeline, NextVisit, ForcedRolls, ForcedCatch);
};

/// The value under a key, or the empty value.
template <class Map>
typename Map::mapped_type ValueAt(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// The value under a key, or null.
template <class Map>
auto* FindAt(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A map by id as the wire carries it, with the keys in decimal.
template <class Wire, class Value>
OrderedMap<std::string, Wire> WithTextKeys(const std::map<int, Value>& map) {
    OrderedMap<std::string, Wire> wire;
    for (const auto& [id, value] : map) wire[std::to_string(id)] = static_cast<Wire>(value);
    return wire;
}

}  // namespace Zorvala::Backend
