/*
 * Stores a leaderboard row, picks the reward tier for its rank and builds the player's profile on
 * demand.
 */
#include "Game/Data/InstanceEventRanking.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/Tables/DEventLeaderboard.h"

namespace Zorvala {

void InstanceEventRanking::UpdateData(int leaderboardId, const SEventRankingUser& record, int pointTypeId) {
    _sRanking = record;
    _pointTypeId = pointTypeId;
    const auto* tier = DEventLeaderboard::FindEntity([&](const auto* row) {
        // A tier covers ranks up to its position requirement: with tiers at 1, 3 and 10, rank 2
        // falls in the tier at 3. A rank beyond the last tier gets no rewards.
        return row->IEventLeaderboardId() == leaderboardId && row->IPositionRequirement() >= record.Ranking;
    });
    _rewards = tier ? InstanceResourceFactory::ParseResources(tier->RRewards()) : ResourceList();
}

Ref<InstanceProfile> InstanceEventRanking::Profile() const {
    // Built on the first call and then kept, so callers share one object.
    if (!_profile) {
        _profile = MakeRef<InstanceProfile>(
            _sRanking.Profile.value_or(SProfileBase{.Uid = Uid(), .DisplayName = DisplayName()}));
    }
    return _profile;
}

}  // namespace Zorvala
