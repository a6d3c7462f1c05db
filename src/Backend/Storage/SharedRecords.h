#pragma once

#include "Schema/Wire/Lottery.h"

namespace Zorvala::Backend {

/// A friend request, which once accepted is a friendship. Stored under its uid.
struct Friendship {
    std::string Uid;
    std::string SenderUid;
    std::string ReceiverUid;
    bool Accepted = false;
    DateTime SentAt;
    ZORVALA_JSON(Uid, SenderUid, ReceiverUid, Accepted, SentAt);

    bool Involves(const std::string& playerUid) const { return SenderUid == playerUid || ReceiverUid == playerUid; }
    const std::string& Other(const std::string& playerUid) const {
        return SenderUid == playerUid ? ReceiverUid : SenderUid;
    }
};

/// What all players of the server share.
struct Realm {
    static constexpr const char* kKey = "realm";

    std::string NodeToken;
    /// When the running lottery and leaderboards began.
    DateTime Week;
    SLottery Lottery;
    std::optional<SLotteryResult> LastDraw;
    ZORVALA_JSON(NodeToken, Week, Lottery, LastDraw);
};

}  // namespace Zorvala::Backend
