/*
 * Stores a friend record and leaves its status to the social manager, which is asked at each call
 * by the other player's uid.
 */
#include "Game/Data/InstanceFriend.h"

#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {

void InstanceFriend::ApplyData(const SFriendBase& record) {
    _sFriend = record;
    // The profile is optional; without one there is nothing to cache.
    if (record.Profile) SocialManager::Instance().CacheProfile(*record.Profile);
}

bool InstanceFriend::IsFriend() const {
    return SocialManager::Instance().IsFriend(GameUserUid());
}

bool InstanceFriend::IsIncoming() const {
    return SocialManager::Instance().IsIncomingRequest(GameUserUid());
}

bool InstanceFriend::IsOutgoing() const {
    return SocialManager::Instance().IsOutgoingRequest(GameUserUid());
}

}  // namespace Zorvala
