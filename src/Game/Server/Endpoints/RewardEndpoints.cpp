/*
 * Sends the calls for achievements, mails, calendars, event rankings, the shop and claimed
 * rewards. Calls for one item put its id in the path, and calls for a list send the ids as a JSON
 * body. Only GetAchievements stores its answer here, in the achievement manager; the other methods
 * return theirs to the caller without applying any snapshot of the player.
 */
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<ReasonResponse<SUserQuestResult>> APIManager::GetAchievements() {
    auto answer = co_await Send(Prepare<Endpoints::GetAchievements>());
    // Stored before the caller resumes. The quests of a player's snapshot reach the same method,
    // so either source may update them.
    if (answer.IsOk() && answer.Value) AchievementManager::Instance().UpdateAchievements(*answer.Value);
    co_return answer;
}

Task<RewardsResponse> APIManager::ClaimAchievement(int achievementId) {
    return Send(Prepare<Endpoints::ClaimAchievement>(achievementId));
}

Task<RewardsResponse> APIManager::ClaimAchievements(std::vector<int> achievementIds) {
    // All the ids go in one request, so there is one answer for the whole list and not one for
    // each achievement.
    return Send(PrepareJson<Endpoints::ClaimAchievements>(achievementIds));
}

Task<GameUserResponse<>> APIManager::FailTrials() {
    return Send(Prepare<Endpoints::FailTrials>());
}

Task<GameUserResponse<>> APIManager::DoGenericAdWatched() {
    return Send(Prepare<Endpoints::GenericAdWatched>());
}

Task<ReasonResponse<std::vector<SInbox>>> APIManager::GetMails() {
    return Send(Prepare<Endpoints::GetMails>());
}

Task<GameUserResponse<InboxMailClaimed>> APIManager::ClaimMails() {
    return Send(Prepare<Endpoints::ClaimMails>());
}

Task<GameUserResponse<InboxMailClaimed>> APIManager::ClaimMail(std::string mailUid) {
    // Claims the one mail named in the path, while ClaimMails passes no id at all.
    return Send(Prepare<Endpoints::ClaimMail>(mailUid));
}

Task<ReasonResponse<InboxMailDeleted>> APIManager::DeleteClaimedMails() {
    return Send(Prepare<Endpoints::DeleteClaimedMails>());
}

Task<GameUserResponse<>> APIManager::GetUserCalendars() {
    return Send(Prepare<Endpoints::GetUserCalendars>());
}

Task<GameUserResponse<std::string>> APIManager::ClaimCalendar(int calendarId) {
    return Send(Prepare<Endpoints::ClaimCalendar>(calendarId));
}

Task<ReasonResponse<std::vector<SEventRankingUser>>> APIManager::GetEventLeaderboardRankingsAsync(int leaderboardId,
                                                                                                  int page, int total) {
    // Three integers fill the path in this order: board 4, page 1 and total 50 give 4, 1, 50.
    return Send(Prepare<Endpoints::EventLeaderboardRankings>(leaderboardId, page, total));
}

Task<ReasonResponse<SShop>> APIManager::GetShopItemsAsync() {
    return Send(Prepare<Endpoints::GetShopItems>());
}

Task<GameUserResponse<std::vector<std::string>>> APIManager::PurchaseShopItemAsync(std::string sShopItemUid) {
    return Send(Prepare<Endpoints::PurchaseShopItem>(sShopItemUid));
}

Task<RewardsResponse> APIManager::PurchaseBundleAsync(int groupId, int bundleId) {
    // The group comes before the bundle, as the path expects.
    return Send(Prepare<Endpoints::PurchaseBundle>(groupId, bundleId));
}

Task<RewardsResponse> APIManager::ClaimVipRewardsAsync(std::vector<int> vipIds) {
    // The trace asks for the answer to be written to the debug log besides the usual line.
    return Send(PrepareJson<Endpoints::ClaimVipRewards>(vipIds).Trace(EndpointTrace::Answer));
}

Task<GameUserResponse<std::vector<SChest>>> APIManager::ClaimChestRewardsAsync(std::vector<int> chestIds) {
    return Send(PrepareJson<Endpoints::ClaimChestRewards>(chestIds));
}

}  // namespace Zorvala
