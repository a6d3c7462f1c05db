/*
 * Wraps one leaderboard record from the server. Avatar and background ids go through DefaultedId,
 * while the frame id is handed out unchanged.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Data/CosmeticIds.h"
#include "Schema/Wire/Social.h"

namespace Zorvala {

/// One row of a star leaderboard.
class InstanceStarRanking : public Object {
public:
    explicit InstanceStarRanking(Zorvala::SStarRankingUser record) : _record(std::move(record)) {}

    // Replaces the whole record in place, so a reference obtained earlier from SStarRankingUser
    // shows the new data.
    void ApplyData(Zorvala::SStarRankingUser record) { _record = std::move(record); }

    const Zorvala::SStarRankingUser& SStarRankingUser() const { return _record; }
    int AvatarId() const { return DefaultedId(_record.ActiveAvatarId); }
    int BackgroundId() const { return DefaultedId(_record.ActiveBackgroundId); }
    /// 0 means no frame.
    int FrameId() const { return _record.ActiveFrameId; }

private:
    Zorvala::SStarRankingUser _record;
};

}  // namespace Zorvala
