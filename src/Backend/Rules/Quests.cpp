/*
 * Works out quest progress on demand and pays quest rewards. Deeds enter through Count, which adds
 * them to the day's log and the all-time log together; LogOf then chooses which of the two a quest
 * reads. Some categories bypass the counters and read the player's present state instead, such as
 * machine levels or stars. Progress and Claim share IsReached and ProgressOf, so the list shown
 * and the check on a claim follow the same rules.
 */
#include "Backend/Rules/Quests.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Periods.h"
#include "Backend/Rules/Standing.h"
#include "Schema/Tables/DAchievement.h"

namespace Zorvala::Backend::Quests {
namespace {

// A template so that one body serves both const and mutable players: CheckClaim reads through the
// reference, while Claim inserts into the log itself.
template <class AnyPlayer>
auto& LogOf(AnyPlayer& player, const DAchievement& quest) {
    return quest.IAchievementType() == AchievementType::Daily ? player.Today.Quests : player.Quests;
}

// Looks up without inserting, so a category or kind that has not been counted yet reads as 0.
int Counted(const QuestLog& log, AchievementCategory category, int kind) {
    const auto* kinds = FindAt(log.Counts, static_cast<int>(category));
    return kinds ? ValueAt(*kinds, kind) : 0;
}

/// The level of the holding with that id, or for 0 the highest of all.
template <class Holding>
int LevelReached(const std::map<int, Holding>& holdings, int id) {
    int level = 0;
    for (const auto& [heldId, holding] : holdings) {
        // With levels {3: 5, 7: 9}, id 0 gives 9, id 3 gives 5 and an id not held gives 0.
        if (id == 0 || id == heldId) level = std::max(level, holding.Level);
    }
    return level;
}

/// The daily chest counts the tasks claimed today, as the tasks page's header does.
int TasksClaimed(const Player& player) {
    return static_cast<int>(std::ranges::count_if(DAchievement::All(), [&](const DAchievement* task) {
        // Milestones are left out of the count, or claiming one chest would bring the next one
        // closer.
        return task->IAchievementType() == AchievementType::Daily &&
               task->IAchievementCategory() != AchievementCategory::DailyMilestone &&
               player.Today.Quests.Claimed.contains(task->IAchievementId());
    }));
}

int ProgressOf(const Player& player, const DAchievement& quest) {
    switch (quest.IAchievementCategory()) {
        case AchievementCategory::DailyMilestone:
            return TasksClaimed(player);
        case AchievementCategory::GachaponLevelTo:
            return LevelReached(player.Machines, quest.IValue());
        case AchievementCategory::PetLevelTo:
            return LevelReached(player.Pets, quest.IValue());
        case AchievementCategory::GachaponCollect:
            // The lottery machine sits in the same map but is no collected machine. count() is 0
            // or 1, so a player without it loses nothing here.
            return static_cast<int>(player.Machines.size() - player.Machines.count(Machines::kLotteryId));
        case AchievementCategory::PetCollect:
            return static_cast<int>(player.SpeciesCollected.size());
        case AchievementCategory::PetStarCount:
            return Standing::Stars(player);
        default:
            return Counted(LogOf(player, quest), quest.IAchievementCategory(), quest.IValue());
    }
}

bool IsReached(const Player& player, const DAchievement& quest) {
    // Finds the quest whose unlock id names this one. A quest that nothing unlocks is open from
    // the start; otherwise its predecessor must have been claimed, not merely finished.
    const DAchievement* previous = DAchievement::GetEntityByKeyUnlockId(quest.IAchievementId());
    return !previous || player.Quests.Claimed.contains(previous->IAchievementId());
}

const DAchievement& CheckClaim(const Player& player, int questId) {
    const DAchievement& quest = Found(DAchievement::GetEntityByKeyAchievementId(questId), "There is no such task.");
    Require(!LogOf(player, quest).Claimed.contains(questId), "That reward has been claimed.");
    Require(IsReached(player, quest) && ProgressOf(player, quest) >= quest.IProgressionAmount(),
            "That task is not finished.");
    return quest;
}

}  // namespace

void Count(Player& player, AchievementCategory category, int kind, int times) {
    for (QuestLog* log : {&player.Today.Quests, &player.Quests}) {
        std::map<int, int>& kinds = log->Counts[static_cast<int>(category)];
        // Kind 0 holds the category's total. Ten rolls on machine 4 add 10 under 0 and 10 under 4,
        // so a quest can ask for either figure.
        kinds[0] += times;
        // Without this test a deed of kind 0 would be added to the total twice.
        if (kind != 0) kinds[kind] += times;
    }
}

int AllTimeCount(const Player& player, AchievementCategory category) {
    return Counted(player.Quests, category, 0);
}

OrderedMap<std::string, SUserQuest> Progress(const Player& player) {
    OrderedMap<std::string, SUserQuest> quests;
    for (const DAchievement* quest : DAchievement::All()) {
        if (!IsReached(player, *quest)) continue;
        const int id = quest->IAchievementId();
        quests[std::to_string(id)] = {ProgressOf(player, *quest), LogOf(player, *quest).Claimed.contains(id)};
    }
    return quests;
}

SUserQuestResult Overview(Play& play) {
    return {Progress(play.Me), Periods::NextMidnight(play.Now)};
}

std::vector<SRewardDisplay> Claim(Play& play, int questId) {
    const DAchievement& quest = CheckClaim(play.Me, questId);
    // Marked before the grant, so whatever the grant runs already sees this quest as claimed.
    LogOf(play.Me, quest).Claimed.insert(questId);
    return Holdings::Grant(play, quest.RRewards());
}

std::vector<SRewardDisplay> ClaimMany(Play& play, const std::vector<int>& questIds) {
    Require(!questIds.empty(), "No task was named.");
    std::vector<SRewardDisplay> shown;
    // Claims run in the order given, each checked against what the one before left behind. A quest
    // and its successor can therefore go in one call, predecessor first, while a repeated id is
    // refused the second time.
    for (const int questId : questIds) Holdings::Append(shown, Claim(play, questId));
    return shown;
}

void CountAd(Play& play) {
    Count(play.Me, AchievementCategory::WatchAds);
}

}  // namespace Zorvala::Backend::Quests
