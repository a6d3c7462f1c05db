#pragma once

#include "Engine/Core/Ref.h"
#include "Schema/Wire/Social.h"

namespace Zorvala {

/// One friendship or friend request.
class InstanceFriend : public Object {
public:
    explicit InstanceFriend(const SFriendBase& record) { ApplyData(record); }

    /// Also hands the other player's profile to the social manager's cache.
    void ApplyData(const SFriendBase& record);

    const SFriendBase& SFriend() const { return _sFriend; }
    /// The id of the friendship, not of a player.
    const std::string& FriendUid() const { return _sFriend.Uid; }
    /// The other player.
    std::string GameUserUid() const { return _sFriend.Profile ? _sFriend.Profile->Uid : ""; }
    FriendRequestState RequestState() const { return _sFriend.RequestState; }
    bool IsFriend() const;
    bool IsIncoming() const;
    bool IsOutgoing() const;

private:
    SFriendBase _sFriend;
};

}  // namespace Zorvala
