#pragma once

#include "Backend/Call.h"

/// Friend requests and friendships.
namespace Zorvala::Backend::Friends {

std::vector<const Player*> Of(const Play& play);
/// Records a request, or with `accepted` a friendship, without any check.
void Link(Call& call, const std::string& senderUid, const std::string& receiverUid, bool accepted);
/// Has the neighbours accept the player's requests after a while.
void AnswerRequests(Play& play);

std::vector<SFriendBase> Accepted(Play& play);
std::vector<SFriendBase> Sent(Play& play);
std::vector<SFriendBase> Received(Play& play);

std::vector<SFriendBase> Ask(Play& play, const std::string& playerUid);
std::vector<SFriendBase> Confirm(Play& play, const std::string& requestUid);
std::vector<SFriendBase> Cancel(Play& play, const std::string& requestUid);
std::vector<SFriendBase> Reject(Play& play, const std::string& requestUid);
std::vector<SFriendBase> Remove(Play& play, const std::string& friendshipUid);

}  // namespace Zorvala::Backend::Friends
