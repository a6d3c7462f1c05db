#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Schema/Enums.h"

namespace Zorvala {

class DStarMilestone;

/// The ladder of the milestones of one kind, and the player's place on it, read live from the star total.
/// An empty ladder is locked, never at its top, and gives null for every milestone.
class InstanceStarMilestoneGroup : public Object {
public:
    explicit InstanceStarMilestoneGroup(Zorvala::StarMilestoneType type);
    explicit InstanceStarMilestoneGroup(std::vector<const DStarMilestone*> rows);

    Zorvala::StarMilestoneType StarMilestoneType() const { return _type; }
    /// By star count, ascending.
    const std::vector<const DStarMilestone*>& DStarMilestones() const { return _ladder; }

    bool IsLock() const { return CurrentLevel() == 0; }
    bool IsMax() const { return !IsLock() && CurrentLevel() == std::ssize(_ladder); }
    bool HasNextLevel() const { return !IsMax(); }
    /// The number of milestones reached.
    int CurrentLevel() const;

    /// The highest one reached, or the first while locked.
    const DStarMilestone* CurrentDStarMilestone() const { return At(IsLock() ? 0 : CurrentLevel() - 1); }
    /// Null at the top.
    const DStarMilestone* NextDStarMilestone() const { return At(CurrentLevel()); }
    /// Null below level 2.
    const DStarMilestone* PreviousDStarMilestone() const { return At(CurrentLevel() - 2); }
    const DStarMilestone* LastDStarMilestone() const { return At(static_cast<int>(_ladder.size()) - 1); }
    int CurrentLevelTotalStar() const;

    /// The bonus of the milestones reached, which add up.
    int TotalValue() const { return TotalValue(CurrentLevel()); }
    /// The bonus of the first `level` milestones.
    int TotalValue(int level) const;

private:
    const DStarMilestone* At(int position) const;

    Zorvala::StarMilestoneType _type = Zorvala::StarMilestoneType::None;
    std::vector<const DStarMilestone*> _ladder;
};

}  // namespace Zorvala
