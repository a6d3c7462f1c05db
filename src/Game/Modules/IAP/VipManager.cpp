/*
 * Works out the VIP level from the player's point total each time it is asked, so no level is
 * stored that could go stale. Claims, the alert and the shield bonus all build on that total and
 * on the level tables. Reaching new levels is reported by a task that runs on its own after the
 * dispatching call returns.
 */
#include "Game/Modules/IAP/VipManager.h"

#include "Base/Format.h"
#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Core/Wait.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Schema/Tables/DVipBonus.h"
#include "Schema/Tables/DVipLevel.h"

namespace Zorvala {
namespace {

constexpr int kReportIntervalMs = 200;

}  // namespace

int64_t VipManager::CurrentVipPoints() const {
    return ZorvalaResourceManager::Instance().GetItemQuantity(ItemType::VipPoint);
}

const DVipLevel* VipManager::GetCurrentVipLevel() const {
    const int64_t points = CurrentVipPoints();
    const DVipLevel* current = nullptr;
    for (const DVipLevel* level : DVipLevel::All()) {
        if (level->IVipPointCount() > points) continue;
        // Keeps the highest threshold reached, whatever the order of the rows. With thresholds 0,
        // 100 and 300 and 150 points, the row at 100 wins; among equal thresholds the later row
        // does.
        if (!current || level->IVipPointCount() >= current->IVipPointCount()) current = level;
    }
    return current;
}

const DVipLevel* VipManager::GetNextVipLevel() const {
    const std::vector<const DVipLevel*> levels = DVipLevel::All();
    if (levels.empty()) return nullptr;

    const auto [lowest, highest] = std::ranges::minmax(levels, {}, &DVipLevel::ILevel);
    const DVipLevel* current = GetCurrentVipLevel();
    if (!current) return lowest;
    // The top level has no successor and is returned itself. Below it the next row is looked up by
    // number, so levels are expected to be numbered without gaps.
    return current == highest ? current : DVipLevel::GetEntityByKeyVipLevel(current->ILevel() + 1);
}

bool VipManager::CanClaim(int vipLevel) const {
    const auto player = AccountManager::Instance().Player();
    const DVipLevel* level = DVipLevel::GetEntityByKeyVipLevel(vipLevel);
    // Any reached level can be claimed once, not just the current one, so a player who skipped a
    // claim can still make it later.
    if (!player || !level || player->ClaimedVipLevel().contains(vipLevel)) return false;
    return CurrentVipPoints() >= level->IVipPointCount();
}

bool VipManager::HasAlert() const {
    return std::ranges::any_of(DVipLevel::All(), [this](const DVipLevel* level) { return CanClaim(level->ILevel()); });
}

int VipManager::GetShieldBonus() const {
    const DVipLevel* level = GetCurrentVipLevel();
    if (!level) return 0;
    for (const int bonusId : level->SVipBonuses()) {
        const DVipBonus* bonus = DVipBonus::GetEntityByKeyVipBonusId(bonusId);
        if (!bonus || bonus->IVipBonusType() != VipBonusType::IncreaseItemCap) continue;
        // Text that is no number gives an empty value, which equals no item type. The first
        // matching bonus is returned; several are not added up.
        if (ParseInt(bonus->SData()) == static_cast<int>(ItemType::GachaponShield)) return bonus->IData();
    }
    return 0;
}

void VipManager::DispatchNewVipLevelAchieved(int oldLevel, int newLevel) {
    ReportNewLevels(oldLevel, newLevel).Forget();
}

Task<> VipManager::ReportNewLevels(int oldLevel, int newLevel) {
    const auto player = AccountManager::Instance().Player();
    // Going from 2 to 5 reports 3, 4 and 5; an equal or lower new level reports nothing.
    for (int level = oldLevel + 1; level <= newLevel; ++level) {
        // Checked again after each pause, so that an account change stops the loop before levels
        // are logged for the wrong player.
        if (!player || player != AccountManager::Instance().Player()) break;
        Log::Info(Format("New Vip Level: {0}", level));
        AnalyticsManager::Instance().LogVipLevelAchieved(level);
        player->SetSetting(AnalyticsAttributes::HighestVipLevel, level, true);
        co_await Delay(kReportIntervalMs);
    }
}

}  // namespace Zorvala
