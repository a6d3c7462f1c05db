/*
 * Fills the game with simulated players and lets them act on a real one. MoveIn makes one
 * neighbour per name, where Furnish must run before Dress because Dress draws on the collected
 * species and the stars. Furnish also sets NeighbourPace, and having that value is what marks a
 * player as a neighbour for All and LastSeen. Advance plays the visits that have come due since
 * NextVisit and sets the next one. Each visit goes through Visit, which applies Attack or Steal to
 * the player and records the result at the front of the timeline.
 */
#include "Backend/Rules/Neighbours.h"

#include "Backend/Rules/Grants.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/MiniGames.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Profiles.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala::Backend::Neighbours {
namespace {

constexpr std::array kNames = {
    "Mira",    "Tobias", "Juniper",     "Captain Moss", "Odalys",      "Wren",      "Kasimir", "Little Fig",
    "Noor",    "Bram",   "Saffron",     "Teodor",       "Pebble Pie",  "Ilka",      "Ravi",    "Marigold",
    "Quentin", "Yuna",   "Old Thistle", "Lumi",         "Dario",       "Hazel Hop", "Emeka",   "Solveig",
    "Biscuit", "Anouk",  "Fennel",      "Mateo",        "Star Sprout", "Imogen",    "Kenji",   "Poppy Seed",
    "Lorcan",  "Zahra",  "Moonberry",   "Oskar",        "Talia",       "Sir Crumb", "Nadia",   "Willow"};
constexpr int kFrames = 12;
constexpr int kEmblems = 12;
constexpr int kBackgrounds = 12;
constexpr size_t kShowcases = 3;

constexpr int kLeastHoursBetweenVisits = 4;
// With the four hours above, a gap between visits is drawn in minutes, from 240 up to about 600.
constexpr int kMostHoursBetweenVisits = 10;
/// However long the player was away.
constexpr int kMostVisitsAtOnce = 3;
constexpr int kStolenPercent = 5;
constexpr size_t kTimelineLength = 20;

/// Gives a neighbour the pets of the first machines, `progress` (0 to 1) of the way through the game.
void Furnish(Call& call, Player& neighbour, float progress) {
    // Hidden machines are left out, so progress is measured over the visible ones. At least one
    // must be visible, as the sizes below and the use of the first row depend on it.
    const auto machines = DGachapon::FindEntities([](const DGachapon* row) { return !row->BHidden(); });
    // The first machine is always reached and a progress of 1 reaches the last. With ten machines,
    // 0.26 gives 1 + int(2.34) = 3.
    const int reached = 1 + static_cast<int>(progress * static_cast<float>(machines.size() - 1));
    for (int i = 0; i < reached; ++i) {
        for (const int petId : Machines::AlbumPets(*machines[i])) {
            Pets::Adopt(neighbour, petId);
            // Adopt has just set the base stars, so this adds to them. The further the neighbour
            // has come, the wider the range.
            neighbour.Pets[petId].Stars += call.Dice.Range(0, 2 + reached);
        }
    }
    // Rolls grow with the square of the machines reached. Three machines give 630 and up to about
    // 100 more, which the next lines turn into at least 1 + 630 / 150 = 5 login days and matching
    // account experience.
    const int rolls = 70 * reached * reached + call.Dice.Range(0, 100);
    Quests::Count(neighbour, AchievementCategory::GachaponRoll, 0, rolls);
    Quests::Count(neighbour, AchievementCategory::LoginDay, 0, 1 + rolls / 150);
    Holdings::Add(neighbour, Holdings::Item(ItemType::AccountXp, int64_t{rolls} * machines.front()->IPullXp()));
    neighbour.NeighbourPace = call.Dice.Range(5, 15) * reached;
}

// Needs a neighbour with at least three species, as the cut to three would otherwise pad the list
// with zero ids. The first of the shuffled pets also lends its avatar, so the avatar belongs to a
// showcased pet. The second emblem is drawn from 2 upwards and so differs from the first.
void Dress(Call& call, Player& neighbour, const char* name) {
    std::vector<int> petIds(neighbour.SpeciesCollected.begin(), neighbour.SpeciesCollected.end());
    call.Dice.Shuffle(petIds);
    petIds.resize(kShowcases);
    neighbour.Profile = {.DisplayName = name,
                         .AvatarId = DPet::GetEntityByKeyPetId(petIds.front())->AvatarId(),
                         .FrameId = call.Dice.Range(0, kFrames + 1),
                         .BackgroundId = call.Dice.Range(1, kBackgrounds + 1),
                         .Emblems = {1, call.Dice.Range(2, kEmblems + 1)},
                         .Showcases = petIds,
                         .Likes = call.Dice.Range(0, Standing::Stars(neighbour))};
}

/// A shield takes the blow. Without one a life is lost, and without lives a pet faints, though never the last.
bool Attack(Play& play) {
    if (Holdings::Count(play.Me, ItemType::GachaponShield) > 0) {
        Holdings::Pay(play.Me, {Holdings::Item(ItemType::GachaponShield, 1)});
        return true;
    }
    std::vector<int> standing = Machines::AlbumPets(Machines::Highest(play.Me));
    // Only pets of the highest machine's album that have not fainted stay in the list. With two
    // left one may faint, with one left nothing more happens.
    std::erase_if(standing, [&](int petId) { return !ValueAt(play.Me.Pets, petId).IsAlive; });
    if (play.Me.Lives > 0) {
        --play.Me.Lives;
    } else if (standing.size() > 1) {
        play.Me.Pets[play.Dice.Pick(standing)].IsAlive = false;
    }
    return false;
}

// Takes five percent of the gold, less the share that star milestones spare, and returns the
// amount for the visit's record. With 10,000 gold and 20 spared, 500 becomes 400. The cap at 100
// keeps the amount from turning negative, and below 20 gold the whole-number division already
// gives 0.
int Steal(Player& player) {
    const int spared = std::min(100, Standing::StarBonus(player, StarMilestoneType::ReduceGoldStolenMultiplier));
    const int64_t gold = Standing::PlusPercent(Holdings::Count(player, ItemType::Gold) * kStolenPercent / 100, -spared);
    Holdings::Pay(player, {Holdings::Item(ItemType::Gold, gold)});
    return static_cast<int>(gold);
}

DateTime VisitAfter(Play& play, DateTime time) {
    return time.AddMinutes(play.Dice.Range(kLeastHoursBetweenVisits * 60, kMostHoursBetweenVisits * 60));
}

}  // namespace

void MoveIn(Call& call) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        const std::string uid = call.NewUid();
        Player& neighbour = call.Data.Players.Edit(uid);
        // The index is mapped to 0 for the first name and 1 for the last, then squared. Name 20 of
        // 0 to 39 gives 0.51, which becomes 0.26, so the middle of the list is still early in the
        // game.
        neighbour.Uid = uid;
        // Most neighbours are near the start, as most players are.
        const float place = static_cast<float>(i) / (kNames.size() - 1);
        Furnish(call, neighbour, place * place);
        Dress(call, neighbour, kNames[i]);
    }
}

std::vector<const Player*> All(const Call& call) {
    std::vector<const Player*> neighbours;
    for (const Player& player : call.Data.Players.All()) {
        if (player.NeighbourPace) neighbours.push_back(&player);
    }
    return neighbours;
}

const Player& Any(const Call& call) {
    // Pick chooses among pointers, so the reference is to the stored player and outlives the
    // temporary list. MoveIn must have run, or there is no one to choose.
    return *call.Dice.Pick(All(call));
}

// A neighbour's minute of the day comes from stars times pace. 130 stars at pace 20 give 2600 %
// 1440 = 1160, or 19:20. If that is still to come today, yesterday's is used, so the result is not
// in the future.
DateTime LastSeen(const Player& player, DateTime now) {
    if (!player.NeighbourPace) return player.Profile.LastLogin;
    // Each drops in at an hour of its own, every day.
    const DateTime today = now.Date().AddMinutes(Standing::Stars(player) * *player.NeighbourPace % (24 * 60));
    return today <= now ? today : today.AddDays(-1);
}

void Advance(Play& play) {
    std::optional<DateTime>& next = play.Me.NextVisit;
    // The milestone matters only until a first visit is planned. On the call that finds it
    // unlocked the loop is skipped and the last line plans that visit, so nobody strikes at once.
    if (!next && !Standing::HasUnlocked(play.Me, StarMilestoneType::UnlockSocial)) return;

    for (int visits = 0; next && *next <= play.Now && visits < kMostVisitsAtOnce; ++visits) {
        Visit(play, play.Dice.Chance(0.5f) ? MiniGameType::Attack : MiniGameType::Steal, *next);
        next = VisitAfter(play, *next);
    }
    // After three visits the next may still lie in the past. It is then planned from now, which
    // drops the rest of the backlog instead of playing it on the following calls.
    if (!next || *next <= play.Now) next = VisitAfter(play, play.Now);
}

// The time passed in is when the visit was due, which can be well before now. HasShield is true
// when a shield was used up and the player lost nothing else.
SMiniGame Visit(Play& play, MiniGameType type, DateTime at) {
    SMiniGame visit{.Uid = play.NewUid(),
                    .MiniGameId = MiniGames::OfType(play.Me, type).IMiniGameId(),
                    .Multiplier = 1,
                    .CreatedAt = at,
                    .Profile = Profiles::Card(Any(play))};
    if (type == MiniGameType::Attack) {
        visit.HasShield = Attack(play);
    } else {
        visit.TotalGold = Steal(play.Me);
    }

    std::vector<SMiniGame>& timeline = play.Me.Timeline;
    timeline.insert(timeline.begin(), visit);
    // The newest visit is at the front, so the cut drops the oldest. Taking the smaller size keeps
    // a short timeline from being padded with blank entries.
    timeline.resize(std::min(timeline.size(), kTimelineLength));
    return visit;
}

std::vector<SMiniGame> Timeline(Play& play) {
    return play.Me.Timeline;
}

std::vector<SMiniGame> VisitOnRequest(Play& play) {
    Grants::RequireAllowed(play);
    // A braced list is evaluated from left to right, so the attack happens first. The reply lists
    // it first too, while the timeline ends with the steal in front.
    return {Visit(play, MiniGameType::Attack, play.Now), Visit(play, MiniGameType::Steal, play.Now)};
}

}  // namespace Zorvala::Backend::Neighbours
