/*
 * Answers the same progress questions for a star quest or a milestone ladder, depending on which
 * of the two references is set.
 */
#include "Game/Data/InstanceStarProgress.h"

#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

StarProgressType InstanceStarProgress::StarProgressType() const {
    if (_starQuest) return StarProgressType::StarQuest;
    return _group ? StarProgressType::StarMilestone : StarProgressType::None;
}

int InstanceStarProgress::CurrentTotalProgress() const {
    if (_starQuest) return _starQuest->TotalProgress();
    return _group ? _group->CurrentLevelTotalStar() : 0;
}

int InstanceStarProgress::NextTotalProgress() const {
    const auto* next = _group ? _group->NextDStarMilestone() : nullptr;
    // With thresholds 10, 20 and 30 and 25 stars this gives 30. A star quest has no ladder, so it
    // gets its current total.
    return next ? next->IStarCount() : CurrentTotalProgress();
}

}  // namespace Zorvala
