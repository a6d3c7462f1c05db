/*
 * Derives the VIP level from the points held, so no stored level can fall out of step. Bonuses are
 * looked up in the row of the current level alone, and rewards are claimed once per level, tracked
 * in a set on the player.
 */
#include "Backend/Rules/Vip.h"

#include "Backend/Rules/Holdings.h"
#include "Base/Text.h"
#include "Schema/Tables/DVipBonus.h"
#include "Schema/Tables/DVipLevel.h"

namespace Zorvala::Backend::Vip {

int Level(const Player& player) {
    const int64_t points = Holdings::Count(player, ItemType::VipPoint);
    int level = 0;
    for (const DVipLevel* row : DVipLevel::All()) {
        // Taking the maximum makes the order of the rows irrelevant; with no row reached, the
        // level is 0.
        if (row->IVipPointCount() <= points) level = std::max(level, row->ILevel());
    }
    return level;
}

int Bonus(const Player& player, VipBonusType type, ItemType item) {
    const DVipLevel* level = DVipLevel::GetEntityByKeyVipLevel(Level(player));
    if (!level) return 0;
    for (const int bonusId : level->SVipBonuses()) {
        const DVipBonus* bonus = DVipBonus::GetEntityByKeyVipBonusId(bonusId);
        const bool isForItem = item == ItemType::None || ParseInt(bonus->SData()) == static_cast<int>(item);
        // The first match is returned and nothing is summed, not even over lower levels. Without
        // an item, the type alone decides.
        if (bonus->IVipBonusType() == type && isForItem) return bonus->IData();
    }
    return 0;
}

std::vector<SRewardDisplay> Claim(Play& play, const std::vector<int>& levels) {
    Require(!levels.empty(), "No VIP level was named.");
    std::vector<SRewardDisplay> shown;
    for (const int level : levels) {
        const DVipLevel& row = Found(DVipLevel::GetEntityByKeyVipLevel(level), "There is no such VIP level.");
        Require(level <= Level(play.Me), "You have not reached that VIP level.");
        Require(!play.Me.VipLevelsClaimed.contains(level), "That reward has been claimed.");

        // Marked within the loop, so that a level named twice in one request is refused the second
        // time.
        play.Me.VipLevelsClaimed.insert(level);
        Holdings::Append(shown, Holdings::Grant(play, row.SRewards()));
    }
    return shown;
}

}  // namespace Zorvala::Backend::Vip
