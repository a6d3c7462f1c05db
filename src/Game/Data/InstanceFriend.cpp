#include "Game/Data/InstanceFriend.h"

namespace Zorvala {

void InstanceFriend::ApplyData(const SFriendBase& record) {
    _sFriend = record;
    // TODO(SocialManager): cache the profile.
}

bool InstanceFriend::IsFriend() const {
    return false;  // TODO(SocialManager)
}

bool InstanceFriend::IsIncoming() const {
    return false;  // TODO(SocialManager)
}

bool InstanceFriend::IsOutgoing() const {
    return false;  // TODO(SocialManager)
}

}  // namespace Zorvala
