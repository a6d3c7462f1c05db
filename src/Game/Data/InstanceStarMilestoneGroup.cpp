/*
 * Places the player on a sorted ladder of milestone rows. The level is the number of thresholds
 * reached and also serves as an index into the ladder, which is why the rows must stay sorted. At
 * turns a position outside the ladder into null.
 */
#include "Game/Data/InstanceStarMilestoneGroup.h"

#include "Game/Data/InstancePlayer.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

InstanceStarMilestoneGroup::InstanceStarMilestoneGroup(Zorvala::StarMilestoneType type)
    : InstanceStarMilestoneGroup(DStarMilestone::GetEntitiesByKeyStarMilestoneType(type)) {
    // Needed for an empty ladder, where the other constructor has no row to take the kind from.
    _type = type;
}

InstanceStarMilestoneGroup::InstanceStarMilestoneGroup(std::vector<const DStarMilestone*> rows)
    : _ladder(std::move(rows)) {
    if (!_ladder.empty()) _type = _ladder.front()->IStarMilestoneType();
    std::ranges::stable_sort(_ladder, {}, &DStarMilestone::IStarCount);
}

int InstanceStarMilestoneGroup::CurrentLevel() const {
    const auto player = InstancePlayer::Current();
    if (!player) return 0;
    const auto reached = [&](const auto* step) { return step->IStarCount() <= player->TotalPetStar(); };
    // With thresholds 10, 20 and 30, a total of 25 gives level 2: the current milestone is at
    // position 1 and the next at position 2.
    return static_cast<int>(std::ranges::count_if(_ladder, reached));
}

int InstanceStarMilestoneGroup::CurrentLevelTotalStar() const {
    return _ladder.empty() ? 0 : CurrentDStarMilestone()->IStarCount();
}

int InstanceStarMilestoneGroup::TotalValue(int level) const {
    int total = 0;
    // Stops at the end of the ladder, so a level beyond it gives the sum of all rows.
    for (int position = 0; position < level && At(position); ++position) total += At(position)->IStarMilestoneValue();
    return total;
}

const DStarMilestone* InstanceStarMilestoneGroup::At(int position) const {
    return position >= 0 && position < std::ssize(_ladder) ? _ladder[position] : nullptr;
}

}  // namespace Zorvala
