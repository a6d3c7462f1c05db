/*
 * Builds the full user object that the client receives by filling one SGameUser in five passes,
 * each covering one area of the player's state. Most values are copied or derived from play.Me,
 * with the rule modules supplying those that need tables or the clock. Building it is not purely a
 * read: Resources first brings regenerating items up to date, which changes the player. Resources
 * can also be called alone when just the holdings are needed.
 */
#include "Backend/Rules/Snapshot.h"

#include "Backend/Rules/Bundles.h"
#include "Backend/Rules/Calendars.h"
#include "Backend/Rules/Events.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Periods.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Raids.h"
#include "Backend/Rules/Regeneration.h"
#include "Backend/Rules/Stages.h"
#include "Backend/Rules/Standing.h"
#include "Backend/Rules/Talents.h"
#include "Backend/Rules/Vip.h"

namespace Zorvala::Backend::Snapshot {
namespace {

// Quantities default to int; the item stacks ask for int64_t instead.
template <class Quantity = int>
OrderedMap<std::string, Quantity> Quantities(const Player& player, ResourceType type) {
    return WithTextKeys<Quantity>(Holdings::Stacks(player, type));
}

// For cosmetics, where owning one is what matters, so the quantities are dropped.
std::vector<int> OwnedIds(const Player& player, ResourceType type) {
    std::vector<int> ids;
    for (const auto& [id, quantity] : Holdings::Stacks(player, type)) ids.push_back(id);
    return ids;
}

std::vector<int> AsList(const std::set<int>& ids) {
    return {ids.begin(), ids.end()};
}

void AddIdentity(const Play& play, SGameUser& user) {
    const Player& player = play.Me;
    user.Uid = player.Uid;
    user.DisplayName = player.Profile.DisplayName;
    user.Level = Standing::Level(player);
    // The account is dereferenced unchecked: a player in play must have one under the same uid.
    user.AuthType = play.Data.Accounts.Find(player.Uid)->Type;
    user.Gender = player.Profile.Gender;
    user.DisplayNameLastChangedTs = player.Profile.RenamedAt;
    user.AvatarIds = OwnedIds(player, ResourceType::Avatar);
    user.FrameIds = OwnedIds(player, ResourceType::Frame);
    user.EmblemIds = OwnedIds(player, ResourceType::Emblem);
    user.BackgroundIds = OwnedIds(player, ResourceType::Background);
}

void AddHoldings(Play& play, SGameUser& user) {
    const Player& player = play.Me;
    // Must come before the other reads here, since it advances regeneration. `player` refers to
    // the live state, so the lines below see the result.
    SResource resources = Resources(play);
    user.Items = std::move(resources.Items);
    user.ItemsRegens = std::move(resources.ItemsRegens);
    user.Pets = std::move(resources.Pets);
    user.PetShards = std::move(resources.PetShards);
    user.PetEssences = std::move(resources.PetEssences);
    user.PetEvolveMaterials = std::move(resources.PetEvolveMaterials);
    // SResource has no field for this and the next four kinds, so they are read from the holdings
    // directly.
    user.DailyDungeonKeys = Quantities(player, ResourceType::DailyDungeonKey);
    user.PetCatchers = Quantities(player, ResourceType::PetCatcher);
    user.EventMilestonePoints = Quantities(player, ResourceType::EventMilestonePoints);
    user.PetFusionTierTokens = Quantities(player, ResourceType::PetFusionTierToken);
    user.Chests = Quantities(player, ResourceType::Chest);
    user.FusionPets = player.FusionPets;
    // Counts species ever recorded in the collection, which is kept apart from the pets held now.
    user.PetCollected = static_cast<int>(player.SpeciesCollected.size());
    user.TotalPetStars = Standing::Stars(player);
    user.UnlockedAlbums = AsList(player.Albums);
}

void AddMachines(Play& play, SGameUser& user) {
    const Player& player = play.Me;
    // Reads today's counters, where a type without an entry gives 0.
    const auto adsWatched = [&](MiniGameType type) {
        return ValueAt(player.Today.MiniGameAds, static_cast<int>(type));
    };
    user.Gachas = Machines::Owned(play);
    user.LifePoints = player.Lives;
    user.FreeRolls = player.FreeRolls;
    user.MiniGameAttackAdsViewedCount = adsWatched(MiniGameType::Attack);
    user.MiniGameStealAdsViewedCount = adsWatched(MiniGameType::Steal);
    user.MiniGameDiscoveryAdsViewedCount = adsWatched(MiniGameType::Discovery);
}

void AddBattles(Play& play, SGameUser& user) {
    const Player& player = play.Me;
    // Creates the list even when no boss has been beaten, so the client gets an empty list and not
    // an absent one. The pushes below also need it to exist.
    user.DefeatedBosses.emplace();
    for (const int bossId : player.DefeatedBosses) user.DefeatedBosses->push_back({bossId});
    // Sums the levels over the talent categories: 3 and 5 add 8.
    for (const auto& [categoryId, level] : player.Talents) user.TalentLevel += level;
    user.Talents = Talents::Levels(play);
    user.PetCatchPities = WithTextKeys<float>(player.CatchPity);
    user.Stage = player.Stage;
    user.Energy = SUserEnergy{Stages::kDailyRefreshes, Periods::NextMidnight(play.Now)};
    user.Raid = Raids::State(play);
    user.CompletedTrials = AsList(player.Trials);
}

void AddProgression(const Play& play, SGameUser& user) {
    user.Quests = Quests::Progress(play.Me);
    // The same midnight that the energy and raid sections report, as all three derive it from
    // play.Now.
    user.DailyResetTs = Periods::NextMidnight(play.Now);
    user.Calendar = Calendars::State(play);
    user.Events = Events::State(play);
    user.Shop = play.Me.Shop;
    user.Bundles = Bundles::State(play);
    user.VipLevel = Vip::Level(play.Me);
    user.ClaimedVipLevelRewards = AsList(play.Me.VipLevelsClaimed);
}

}  // namespace

SGameUser Take(Play& play) {
    SGameUser user;
    // The passes write to separate fields. Holdings come before machines, battles and progression,
    // so those read the player after regeneration has been applied.
    AddIdentity(play, user);
    AddHoldings(play, user);
    AddMachines(play, user);
    AddBattles(play, user);
    AddProgression(play, user);
    return user;
}

SGameUser TakeWithSettings(Play& play) {
    // Settings are laid over the ordinary snapshot, so the two forms differ in that one field.
    SGameUser user = Take(play);
    user.Settings = play.Me.Settings;
    return user;
}

SResource Resources(Play& play) {
    Regeneration::Advance(play.Me, play.Now);  // The request may have taken an item below its cap.
    // Quantities and next steps are read after the same Advance, so an item just refilled to its
    // cap shows its full amount together with a whole step to wait.
    return {.Items = Quantities<int64_t>(play.Me, ResourceType::Item),
            .ItemsRegens = Regeneration::NextSteps(play.Me, play.Now),
            .Pets = WithTextKeys<SUserPet>(play.Me.Pets),
            .PetShards = Quantities(play.Me, ResourceType::PetShard),
            .PetEssences = Quantities(play.Me, ResourceType::PetEssence),
            .PetEvolveMaterials = Quantities(play.Me, ResourceType::PetEvolveMaterial)};
}

}  // namespace Zorvala::Backend::Snapshot
