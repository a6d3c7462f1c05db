#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<FriendsResponse> APIManager::GetFriendsAsync() {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Get, "/GameUser/self/friend"));
}

Task<FriendsResponse> APIManager::GetPendingRequestsAsync() {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Get, "/GameUser/self/friend/pending"));
}

Task<FriendsResponse> APIManager::GetWaitingRequestsAsync() {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Get, "/GameUser/self/friend/waiting"));
}

Task<FriendsResponse> APIManager::SendRequestAsync(std::string requesteeUid) {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Post, "/GameUser/self/friend/{0}", requesteeUid));
}

Task<FriendsResponse> APIManager::ConfirmRequestAsync(std::string requestUid) {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Put, "/GameUser/self/friend/{0}/confirm", requestUid));
}

Task<FriendsResponse> APIManager::CancelRequestAsync(std::string requestUid) {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Delete, "/GameUser/self/friend/{0}/cancel", requestUid));
}

Task<FriendsResponse> APIManager::RejectRequestAsync(std::string requestUid) {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Delete, "/GameUser/self/friend/{0}/reject", requestUid));
}

Task<FriendsResponse> APIManager::DeleteFriendAsync(std::string friendUid) {
    return Send<FriendsResponse>(Endpoint::Game(Verb::Delete, "/GameUser/self/friend/{0}/delete", friendUid));
}

Task<ReasonResponse<SProfile>> APIManager::GetUserProfileAsync(std::string userUid) {
    return Send<ReasonResponse<SProfile>>(Endpoint::Game(Verb::Get, "/GameUser/profile/{0}", userUid));
}

Task<ReasonResponse<SProfile>> APIManager::LikeUserAsync(std::string requesteeUid) {
    return Send<ReasonResponse<SProfile>>(Endpoint::Game(Verb::Post, "/GameUser/self/profile/{0}/like", requesteeUid));
}

Task<ReasonResponse<std::vector<SProfileBase1>>> APIManager::GetRandomPopularUsersAsync() {
    return Send<ReasonResponse<std::vector<SProfileBase1>>>(
        Endpoint::Game(Verb::Get, "/GameUser/self/profile/popular"));
}

Task<ReasonResponse<std::vector<SProfileBase1>>> APIManager::GetRandomFriendsAsync() {
    return Send<ReasonResponse<std::vector<SProfileBase1>>>(Endpoint::Game(Verb::Get, "/GameUser/self/profile/friend"));
}

Task<ReasonResponse<SProfile>> APIManager::SetBackgroundAsync(int backgroundId) {
    return Send<ReasonResponse<SProfile>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/profile/background/{0}", backgroundId));
}

Task<ReasonResponse<SProfile>> APIManager::SetAvatarAsync(int avatarId) {
    return Send<ReasonResponse<SProfile>>(Endpoint::Game(Verb::Put, "/GameUser/self/profile/avatar/{0}", avatarId));
}

Task<ReasonResponse<SProfile>> APIManager::SetFrameAsync(int frameId) {
    return Send<ReasonResponse<SProfile>>(Endpoint::Game(Verb::Put, "/GameUser/self/profile/frame/{0}", frameId));
}

Task<ReasonResponse<SProfile>> APIManager::SetEmblemsAsync(std::vector<int> emblemIds) {
    return Send<ReasonResponse<SProfile>>(Endpoint::Game(Verb::Put, "/GameUser/self/profile/emblem").Json(emblemIds));
}

Task<ReasonResponse<SProfile>> APIManager::SetShowcasesAsync(std::vector<int> petIds) {
    return Send<ReasonResponse<SProfile>>(Endpoint::Game(Verb::Put, "/GameUser/self/profile/showcase").Json(petIds));
}

Task<ReasonResponse<std::vector<SStarRankingUser>>> APIManager::GetStarGlobalRankingsAsync() {
    return Send<ReasonResponse<std::vector<SStarRankingUser>>>(
        Endpoint::Game(Verb::Get, "/GameUser/self/star/ranking/global"));
}

Task<ReasonResponse<std::vector<SStarRankingUser>>> APIManager::GetStarFriendRankingsAsync() {
    return Send<ReasonResponse<std::vector<SStarRankingUser>>>(
        Endpoint::Game(Verb::Get, "/GameUser/self/star/ranking/friend").Trace(EndpointTrace::Answer));
}

Task<ReasonResponse<std::vector<SMiniGame>>> APIManager::GetTimelineRecordsAsync() {
    return Send<ReasonResponse<std::vector<SMiniGame>>>(Endpoint::Game(Verb::Get, "/GameUser/self/timeline"));
}

}  // namespace Zorvala
