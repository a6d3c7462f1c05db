/*
 * Checks whether a dungeon level may be entered, takes a key or an ad for it, records the progress
 * and grants the mission's rewards. `Complete` and `Sweep` both go through `CheckEntry` and then
 * `Clear`, which does the paying. Progress is stored per dungeon, keys are ordinary holdings and
 * used ads are a count for the day; `StateOf` joins the three into what the client sees.
 */
#include "Backend/Rules/Dungeons.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Quests.h"
#include "Schema/Tables/DDailyDungeon.h"
#include "Schema/Tables/DMission.h"

namespace Zorvala::Backend::Dungeons {
namespace {

/// A level that the player may enter.
struct Entry {
    // Both members refer to table rows, so an entry is cheap to pass on but relies on the tables
    // staying loaded.
    const DDailyDungeon& Dungeon;
    const DMission& Mission;
};

int KeysHeld(const Player& player, const DDailyDungeon& dungeon) {
    return static_cast<int>(Holdings::Count(player, ResourceType::DailyDungeonKey, dungeon.IKeyId()));
}

SDailyDungeon StateOf(const Player& player, const DDailyDungeon& dungeon) {
    SDailyDungeon state = ValueAt(player.Dungeons, dungeon.IDailyDungeonId());
    state.DungeonId = dungeon.IDailyDungeonId();
    // The key and ad counts are worked out afresh on each call, so whatever the stored record has
    // in those fields never reaches the caller. With 3 ads allowed and 1 used, 2 are reported.
    state.CurrentKeyCount = KeysHeld(player, dungeon);
    state.CurrentAdsCount = dungeon.IAdsCount() - ValueAt(player.Today.DungeonAds, state.DungeonId);
    return state;
}

Entry CheckEntry(const Player& player, int dungeonId, int level) {
    const DDailyDungeon& dungeon =
        Found(DDailyDungeon::GetEntityByKeyDailyDungeonId(dungeonId), "There is no such dungeon.");
    const DMission& mission =
        Found(DMission::GetEntityByKeyMissionGroupIdLevel(dungeon.IMissionGroupId(), level), "There is no such level.");
    Require(player.Machines.contains(dungeon.IGachaponIdRequirement()), "That dungeon is locked.");
    // One level beyond the highest cleared is open: after clearing level 4, level 5 passes and
    // level 6 does not.
    Require(level <= StateOf(player, dungeon).LatestClearLevel + 1, "That level is locked.");
    return {dungeon, mission};
}

DailyDungeonResult Clear(Play& play, const Entry& entry, DailyDungeonUsageType usage) {
    const int dungeonId = entry.Dungeon.IDailyDungeonId();
    if (usage == DailyDungeonUsageType::Key) {
        Holdings::Pay(play.Me, {ResourceAmount{ResourceType::DailyDungeonKey, entry.Dungeon.IKeyId(), 1}});
    } else {
        // Any usage other than a key must be an ad with uses left, so other values of the enum are
        // refused here too.
        Require(usage == DailyDungeonUsageType::Ad && StateOf(play.Me, entry.Dungeon).CurrentAdsCount > 0,
                "The dungeon takes a key, or one of the day's ads.");
        ++play.Me.Today.DungeonAds[dungeonId];
    }

    SDailyDungeon& progress = play.Me.Dungeons[dungeonId];
    progress.LastAttemptedLevel = entry.Mission.ILevel();
    // Replaying a lower level must not lock higher ones again. With level 7 cleared, a run of
    // level 3 sets the last attempt to 3 and leaves the clear level at 7.
    progress.LatestClearLevel = std::max(progress.LatestClearLevel, entry.Mission.ILevel());
    Quests::Count(play.Me, AchievementCategory::PlayDailyDungeon, dungeonId);
    const std::vector<SRewardDisplay> rewards = Holdings::Grant(play, entry.Mission.RRewards());
    // The state is read after the payment and the grant, so its counts already include this run.
    return {StateOf(play.Me, entry.Dungeon), rewards};
}

}  // namespace

void RefillKeys(Player& player) {
    for (const DDailyDungeon* dungeon : DDailyDungeon::All()) {
        // Keys beyond the refill count are kept. With a refill count of 2, a player with 1 key
        // gets 1, and a player with 5 gets none.
        const int missing = std::max(0, dungeon->IKeyRefillCount() - KeysHeld(player, *dungeon));
        Holdings::Add(player, {ResourceType::DailyDungeonKey, dungeon->IKeyId(), missing});
    }
}

std::vector<SDailyDungeon> All(Play& play) {
    std::vector<SDailyDungeon> states;
    for (const DDailyDungeon* dungeon : DDailyDungeon::All()) states.push_back(StateOf(play.Me, *dungeon));
    return states;
}

DailyDungeonResult Complete(Play& play, int dungeonId, int level, DailyDungeonUsageType usage, int petId) {
    const Entry entry = CheckEntry(play.Me, dungeonId, level);
    Quests::Count(play.Me, AchievementCategory::WinWithElement, Pets::Fighters(play.Me, petId).front().Element);
    return Clear(play, entry, usage);
}

DailyDungeonResult Sweep(Play& play, int dungeonId, int level, DailyDungeonUsageType usage) {
    const Entry entry = CheckEntry(play.Me, dungeonId, level);
    // Stricter than the entry check, which also lets in the next uncleared level: after level 4,
    // level 5 can be fought but not swept.
    Require(level <= StateOf(play.Me, entry.Dungeon).LatestClearLevel, "Clear the level in battle first.");
    return Clear(play, entry, usage);
}

SDailyDungeon SetLastAttempt(Play& play, int dungeonId, int level) {
    // The entry check keeps a locked level from being remembered. Nothing is paid or granted here.
    const Entry entry = CheckEntry(play.Me, dungeonId, level);
    play.Me.Dungeons[dungeonId].LastAttemptedLevel = level;
    return StateOf(play.Me, entry.Dungeon);
}

}  // namespace Zorvala::Backend::Dungeons
