#pragma once

#include "Game/Data/InstanceProfile.h"
#include "Game/Data/InstanceResource.h"

namespace Zorvala {

/// One row of an event's leaderboard, with the rewards of the tier that its rank reaches.
class InstanceEventRanking : public Object {
public:
    InstanceEventRanking(int leaderboardId, const SEventRankingUser& record, int pointTypeId) {
        UpdateData(leaderboardId, record, pointTypeId);
    }

    void UpdateData(int leaderboardId, const SEventRankingUser& record, int pointTypeId);

    const std::string& Uid() const { return _sRanking.Uid; }
    const std::string& DisplayName() const { return _sRanking.DisplayName; }
    int Level() const { return _sRanking.Level; }
    int64_t Ranking() const { return _sRanking.Ranking; }
    int64_t Points() const { return _sRanking.Points; }
    const ResourceList& Rewards() const { return _rewards; }
    int EventMilestonePointTypeId() const { return _pointTypeId; }
    /// For a row without a profile, a default one with the row's uid and name.
    Ref<InstanceProfile> Profile() const;

private:
    SEventRankingUser _sRanking;
    int _pointTypeId = 0;
    ResourceList _rewards;
    mutable Ref<InstanceProfile> _profile;
};

}  // namespace Zorvala
