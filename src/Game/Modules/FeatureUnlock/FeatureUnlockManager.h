#pragma once

#include "Engine/Core/Event.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Enums.h"

namespace Zorvala {

/// The machine and level that open a feature; both 0 when no machine does.
struct GachaponRequirement {
    int GachaponId = 0;
    int Level = 0;
};

/// Answers whether a feature is open, by the player's stars or machines. The unlock-all switch is the caller's to test.
class FeatureUnlockManager : public BaseManager<FeatureUnlockManager> {
public:
    /// Tells menus to check their locks again.
    Event<> FeatureUnlockedEvt;

    bool IsUnlocked(FeatureUnlockType featureUnlockType) const;
    GachaponRequirement GetGachaponRequirementForUnlock(FeatureUnlockType featureUnlockType) const;
    /// 0 when stars do not open the feature.
    int GetFeatureUnlockMilestoneStarCountRequirement(FeatureUnlockType featureUnlockType) const;

    /// The next feature that a machine level, or that stars, will open; None when there is none.
    FeatureUnlockType GetStageUnlockFeatureToShow() const;
    FeatureUnlockType GetStarFeatureUnlockToShow() const;

    std::string GetToolTipMessage(FeatureUnlockType unlockType) const;
    std::string GetGachaponUnlockToolTipMessage(int gachaponId, int level) const;
    static std::string FeatureUnlockIcon(FeatureUnlockType featureUnlockType);
    static std::string FeatureUnlockIconSmall(FeatureUnlockType featureUnlockType);

    /// Called when the presentation of an unlock has ended.
    void ActivateFeatureUnlock() { FeatureUnlockedEvt(); }
    void DispatchUnlockedEvt() { FeatureUnlockedEvt(); }

    /// The two directions of the star gates; None for anything else.
    static StarMilestoneType GetMilestoneType(FeatureUnlockType featureUnlockType);
    static FeatureUnlockType GetFeatureUnlockType(StarMilestoneType milestoneType);
};

}  // namespace Zorvala
