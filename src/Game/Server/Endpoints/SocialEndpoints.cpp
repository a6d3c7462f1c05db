/*
 * Sends the calls for friends, profiles, star rankings and the timeline. Every method binds its
 * arguments to an endpoint and returns the task from Send, so nothing is stored here and the
 * caller must use the answer to refresh what it shows. Ids of users and of friend requests are
 * both plain strings, so the compiler cannot tell one from the other.
 */
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<FriendsResponse> APIManager::GetFriendsAsync() {
    return Send(Prepare<Endpoints::GetFriends>());
}

Task<FriendsResponse> APIManager::GetPendingRequestsAsync() {
    return Send(Prepare<Endpoints::GetPendingRequests>());
}

Task<FriendsResponse> APIManager::GetWaitingRequestsAsync() {
    return Send(Prepare<Endpoints::GetWaitingRequests>());
}

Task<FriendsResponse> APIManager::SendRequestAsync(std::string requesteeUid) {
    // Takes the uid of the other player, since there is no request to name yet.
    return Send(Prepare<Endpoints::SendRequest>(requesteeUid));
}

Task<FriendsResponse> APIManager::ConfirmRequestAsync(std::string requestUid) {
    // From here to RejectRequestAsync the uid names the request, not the player who sent it; a
    // user's uid would compile just as well.
    return Send(Prepare<Endpoints::ConfirmRequest>(requestUid));
}

Task<FriendsResponse> APIManager::CancelRequestAsync(std::string requestUid) {
    return Send(Prepare<Endpoints::CancelRequest>(requestUid));
}

Task<FriendsResponse> APIManager::RejectRequestAsync(std::string requestUid) {
    return Send(Prepare<Endpoints::RejectRequest>(requestUid));
}

Task<FriendsResponse> APIManager::DeleteFriendAsync(std::string friendUid) {
    // Takes the friend's uid again and not that of the request that began the friendship.
    return Send(Prepare<Endpoints::DeleteFriend>(friendUid));
}

Task<ReasonResponse<SProfile>> APIManager::GetUserProfileAsync(std::string userUid) {
    return Send(Prepare<Endpoints::GetUserProfile>(userUid));
}

Task<ReasonResponse<SProfile>> APIManager::LikeUserAsync(std::string requesteeUid) {
    return Send(Prepare<Endpoints::LikeUser>(requesteeUid));
}

Task<ReasonResponse<std::vector<SProfileBase1>>> APIManager::GetRandomPopularUsersAsync() {
    return Send(Prepare<Endpoints::RandomPopularUsers>());
}

Task<ReasonResponse<std::vector<SProfileBase1>>> APIManager::GetRandomFriendsAsync() {
    return Send(Prepare<Endpoints::RandomFriends>());
}

Task<ReasonResponse<SProfile>> APIManager::SetBackgroundAsync(int backgroundId) {
    // Like the other setters of the profile, it answers with an SProfile, from which the caller
    // can show the result without a further GetUserProfileAsync.
    return Send(Prepare<Endpoints::SetBackground>(backgroundId));
}

Task<ReasonResponse<SProfile>> APIManager::SetAvatarAsync(int avatarId) {
    return Send(Prepare<Endpoints::SetAvatar>(avatarId));
}

Task<ReasonResponse<SProfile>> APIManager::SetFrameAsync(int frameId) {
    return Send(Prepare<Endpoints::SetFrame>(frameId));
}

Task<ReasonResponse<SProfile>> APIManager::SetEmblemsAsync(std::vector<int> emblemIds) {
    // Sends the full list in its order as a JSON array: 3 and 8 go out as [3,8], and an empty list
    // as [].
    return Send(PrepareJson<Endpoints::SetEmblems>(emblemIds));
}

Task<ReasonResponse<SProfile>> APIManager::SetShowcasesAsync(std::vector<int> petIds) {
    return Send(PrepareJson<Endpoints::SetShowcases>(petIds));
}

Task<ReasonResponse<std::vector<SStarRankingUser>>> APIManager::GetStarGlobalRankingsAsync() {
    return Send(Prepare<Endpoints::StarGlobalRankings>());
}

Task<ReasonResponse<std::vector<SStarRankingUser>>> APIManager::GetStarFriendRankingsAsync() {
    // Has its answer traced in the debug log, which the global ranking does not.
    return Send(Prepare<Endpoints::StarFriendRankings>().Trace(EndpointTrace::Answer));
}

Task<ReasonResponse<std::vector<SMiniGame>>> APIManager::GetTimelineRecordsAsync() {
    return Send(Prepare<Endpoints::TimelineRecords>());
}

}  // namespace Zorvala
