#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

class DVipLevel;

/// Derives the VIP level, its bonus and its claimable rewards from the player's VIP points.
class VipManager : public BaseManager<VipManager> {
public:
    Event<> VipLevelRewardClaimEvt;

    int64_t CurrentVipPoints() const;
    /// Null when the points reach no level.
    const DVipLevel* GetCurrentVipLevel() const;
    /// The current level again at the top, and the lowest one when none is reached.
    const DVipLevel* GetNextVipLevel() const;

    bool CanClaim(int vipLevel) const;
    bool HasAlert() const;
    /// The extra capacity for machine shields.
    int GetShieldBonus() const;

    /// Reports each level above `oldLevel` up to `newLevel`, a moment apart.
    void DispatchNewVipLevelAchieved(int oldLevel, int newLevel);
    void DispatchClaimEvt() { VipLevelRewardClaimEvt(); }

private:
    Task<> ReportNewLevels(int oldLevel, int newLevel);
};

}  // namespace Zorvala
