#pragma once

#include "Engine/Core/Ref.h"
#include "Schema/Enums.h"

namespace Zorvala {

class DStarMilestone;

/// One threshold on the player's star total, and whether it has been reached.
class InstanceStarMilestone : public Object {
public:
    explicit InstanceStarMilestone(const Zorvala::DStarMilestone* row) : _row(row) {}

    const Zorvala::DStarMilestone* DStarMilestone() const { return _row; }
    Zorvala::StarMilestoneType StarMilestoneType() const;
    bool Completed() const;
    /// Not clamped.
    float Progress() const;

    /// Marks set by the milestone list: the first one still ahead, and the list's two ends.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    bool IsFirst() const { return _isFirst; }
    void SetIsFirst(bool isFirst) { _isFirst = isFirst; }
    bool IsLast() const { return _isLast; }
    void SetIsLast(bool isLast) { _isLast = isLast; }

private:
    const Zorvala::DStarMilestone* _row;
    bool _isActive = false;
    bool _isFirst = false;
    bool _isLast = false;
};

}  // namespace Zorvala
