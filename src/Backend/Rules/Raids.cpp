/*
 * Lets a player enter raids, up to a daily limit, and reports which levels are open. RaidLevels
 * stores the highest level entered per raid, and UnlockedLevel derives the open one from it for
 * both State and Start.
 */
#include "Backend/Rules/Raids.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Periods.h"
#include "Backend/Rules/Quests.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DRaid.h"
#include "Schema/Tables/DRaidLevel.h"

namespace Zorvala::Backend::Raids {
namespace {

constexpr int kDailyRaids = 10;

// With level 3 cleared this gives 4 if the table has such a row, and stays at 3 when 3 is the
// last.
int UnlockedLevel(const Player& player, int raidId) {
    const int cleared = ValueAt(player.RaidLevels, raidId);
    return DRaidLevel::GetEntityByKeyRaidLevelId(raidId, cleared + 1) ? cleared + 1 : cleared;
}

ResourceAmount EntryCost(const Play& play, const DRaid& raid) {
    const ResourceAmount standard = ResourceText::Parse(raid.RStandardCost()).value();
    const bool isOpen = std::ranges::count(raid.SDays(), static_cast<int>(play.Now.DayOfWeek())) > 0;
    const bool canPay = Holdings::Count(play.Me, standard.Type, standard.TypeId) >= standard.Quantity;
    // The premium cost is returned without a look at the player's holdings; the payment in Start
    // deals with that.
    return isOpen && canPay ? standard : ResourceText::Parse(raid.RPremiumCost()).value();
}

}  // namespace

SUserRaid State(Play& play) {
    SUserRaid state{.Max = kDailyRaids, .ResetTs = Periods::NextMidnight(play.Now)};
    for (const DRaid* raid : DRaid::All()) {
        state.Levels[std::to_string(raid->IRaidId())] = UnlockedLevel(play.Me, raid->IRaidId());
    }
    return state;
}

void Start(Play& play, int raidId, int level) {
    const DRaidLevel& row = Found(DRaidLevel::GetEntityByKeyRaidLevelId(raidId, level), "There is no such raid level.");
    Require(level <= UnlockedLevel(play.Me, raidId), "That raid level is locked.");
    Require(play.Me.Today.Raids < kDailyRaids, "That is enough raiding for today.");

    // All checks come before this, so a refused request costs neither a pass nor one of the day's
    // raids.
    Holdings::Pay(play.Me, {EntryCost(play, *DRaid::GetEntityByKeyRaidId(raidId))});
    ++play.Me.Today.Raids;
    // Replaying level 2 after reaching 5 must not lower the record, hence the maximum.
    play.Me.RaidLevels[raidId] = std::max(play.Me.RaidLevels[raidId], level);
    Holdings::Grant(play, row.RRewards());
    Quests::Count(play.Me, AchievementCategory::BattleRaid);
}

}  // namespace Zorvala::Backend::Raids
