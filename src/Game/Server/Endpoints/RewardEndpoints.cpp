#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<ReasonResponse<SUserQuestResult>> APIManager::GetAchievements() {
    auto answer =
        co_await Send<ReasonResponse<SUserQuestResult>>(Endpoint::Game(Verb::Get, "/GameUser/self/achievement"));
    if (answer.IsOk() && answer.Value) AchievementManager::Instance().UpdateAchievements(*answer.Value);
    co_return answer;
}

Task<RewardsResponse> APIManager::ClaimAchievement(int achievementId) {
    return Send<RewardsResponse>(Endpoint::Game(Verb::Put, "/GameUser/self/achievement/{0}", achievementId));
}

Task<RewardsResponse> APIManager::ClaimAchievements(std::vector<int> achievementIds) {
    return Send<RewardsResponse>(Endpoint::Game(Verb::Put, "/GameUser/self/achievement/claim").Json(achievementIds));
}

Task<GameUserResponse<>> APIManager::FailTrials() {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/achievement/playTrial/progress"));
}

Task<GameUserResponse<>> APIManager::DoGenericAdWatched() {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/achievement/watchAd/progress"));
}

Task<ReasonResponse<std::vector<SInbox>>> APIManager::GetMails() {
    return Send<ReasonResponse<std::vector<SInbox>>>(Endpoint::Game(Verb::Get, "/GameUser/self/inbox/mail"));
}

Task<GameUserResponse<InboxMailClaimed>> APIManager::ClaimMails() {
    return Send<GameUserResponse<InboxMailClaimed>>(Endpoint::Game(Verb::Put, "/GameUser/self/inbox/mail/claim"));
}

Task<GameUserResponse<InboxMailClaimed>> APIManager::ClaimMail(std::string mailUid) {
    return Send<GameUserResponse<InboxMailClaimed>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/inbox/mail/{0}/claim", mailUid));
}

Task<ReasonResponse<InboxMailDeleted>> APIManager::DeleteClaimedMails() {
    return Send<ReasonResponse<InboxMailDeleted>>(Endpoint::Game(Verb::Delete, "/GameUser/self/inbox/mail/read"));
}

Task<GameUserResponse<>> APIManager::GetUserCalendars() {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Get, "/GameUser/self/calendar"));
}

Task<GameUserResponse<std::string>> APIManager::ClaimCalendar(int calendarId) {
    return Send<GameUserResponse<std::string>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/calendar/{0}/claim", calendarId));
}

Task<ReasonResponse<std::vector<SEventRankingUser>>> APIManager::GetEventLeaderboardRankingsAsync(int leaderboardId,
                                                                                                  int page, int total) {
    return Send<ReasonResponse<std::vector<SEventRankingUser>>>(
        Endpoint::Game(Verb::Get, "/GameUser/self/event/rankings/{0}/{1}/{2}", leaderboardId, page, total));
}

Task<ReasonResponse<SShop>> APIManager::GetShopItemsAsync() {
    return Send<ReasonResponse<SShop>>(Endpoint::Game(Verb::Get, "/GameUser/self/shop/item"));
}

Task<GameUserResponse<std::vector<std::string>>> APIManager::PurchaseShopItemAsync(std::string sShopItemUid) {
    return Send<GameUserResponse<std::vector<std::string>>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/shop/item/{0}/uid", sShopItemUid));
}

Task<RewardsResponse> APIManager::PurchaseBundleAsync(int groupId, int bundleId) {
    return Send<RewardsResponse>(
        Endpoint::Game(Verb::Put, "/GameUser/self/bundle/{0}/{1}/purchase", groupId, bundleId));
}

Task<RewardsResponse> APIManager::ClaimVipRewardsAsync(std::vector<int> vipIds) {
    return Send<RewardsResponse>(
        Endpoint::Game(Verb::Put, "/GameUser/self/vip/rewards/claim").Json(vipIds).Trace(EndpointTrace::Answer));
}

Task<GameUserResponse<std::vector<SChest>>> APIManager::ClaimChestRewardsAsync(std::vector<int> chestIds) {
    return Send<GameUserResponse<std::vector<SChest>>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/chest/rewards/claim").Json(chestIds));
}

}  // namespace Zorvala
