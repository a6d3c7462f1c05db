/*
 * Fills the managers with the player's data after a sign-in, one request after another. The player
 * comes first, because the social step needs the uid; the features follow, then the claiming of
 * quests. A fetch without a value leaves its manager untouched and the flow goes on. Only at the
 * end are the heartbeat, the analytics and the listeners told, so they find the managers as full
 * as they will get.
 */
#include "Game/Core/GameSessionHeartbeat.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/Manager/ItemRegenerationManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/IAP/StoreIAPManager.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Game/Modules/Shop/ShopExchangeManager.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {
namespace {

/// The value that the operation answers; none unless the answer is Ok.
template <class Answer, class... Arguments>
Task<decltype(Answer::Value)> Fetch(Task<Answer> (APIManager::*operation)(Arguments...), Arguments... arguments) {
    // The lambda holds copies of the operation and its arguments, so it does not depend on the
    // caller's variables.
    const Answer answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return (api.*operation)(arguments...); }, "StartRetrieveUserDataFlow");
    // An Ok answer may itself carry no value. Callers test just the optional, so both cases count
    // as nothing fetched.
    co_return answer.IsOk() ? answer.Value : std::nullopt;
}

// The uid is taken by value: the coroutine is suspended several times, and the player it came from
// may be replaced meanwhile.
Task<> RetrieveSocial(AccountManager::Progress report, std::string playerUid) {
    SocialManager& social = SocialManager::Instance();
    // Each step is reported before its request, so the text names what is being waited for. The
    // fractions must keep rising through RetrieveFeatures, up to the final 1.
    report("Retrieving Profile", 0.2f);
    if (const auto profile = co_await Fetch(&APIManager::GetUserProfileAsync, playerUid)) social.CacheProfile(*profile);
    report("Retrieving Friends", 0.25f);
    if (const auto friends = co_await Fetch(&APIManager::GetFriendsAsync)) social.UpdateFriends(*friends);
    report("Retrieving Friend Invitations", 0.3f);
    if (const auto sent = co_await Fetch(&APIManager::GetPendingRequestsAsync)) social.UpdateOutgoingRequest(*sent);
    report("Retrieving Friend Requests", 0.35f);
    if (const auto asked = co_await Fetch(&APIManager::GetWaitingRequestsAsync)) social.UpdateIncomingRequest(*asked);
}

Task<> RetrieveTimeline() {
    // Loaded before the request, so a failed fetch still leaves the stored timeline in place.
    SocialManager::Instance().LoadTimelineCache();
    const auto records = co_await Fetch(&APIManager::GetTimelineRecordsAsync);
    if (!records) co_return;
    std::vector<std::string> uids;
    // Order and repeats are kept: records of users A, B and A give the list A, B, A.
    for (const auto& record : *records) uids.push_back(record.Uid);
    SocialManager::Instance().UpdateTimelineCache(uids);
}

Task<> RetrieveFeatures(AccountManager::Progress report) {
    ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    report("Retrieving Gachapon", 0.4f);
    if (const auto machines = co_await Fetch(&APIManager::GetGachaAsync)) {
        resources.UpdateGachaponResponse(*machines);
        // Follows the update, and is left out with it when no machines were fetched.
        resources.GachaponInventory().SetActive();
    }
    report("Retrieving Mailbox", 0.45f);
    if (const auto mails = co_await Fetch(&APIManager::GetMails)) MailboxManager::Instance().UpdateMailbox(*mails);
    report("Retrieving IAP", 0.5f);
    co_await StoreIAPManager::Instance().InitIAPAsync();
    // While the feature is locked nothing is requested, and the progress goes from 0.5 straight to
    // 0.6.
    if (FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::Social)) {
        report("Retrieving Timeline", 0.55f);
        co_await RetrieveTimeline();
    }
    report("Retrieving Daily Dungeons", 0.6f);
    if (const auto dungeons = co_await Fetch(&APIManager::GetDailyDungeons)) {
        DungeonManager::Instance().UpdateDungeonResponses(*dungeons);
    }
    report("Retrieving Redeem Shop", 0.65f);
    if (const auto shop = co_await Fetch(&APIManager::GetShopItemsAsync))
        ShopExchangeManager::Instance().ParseShop(*shop);
    report("Retrieving Lottery", 0.7f);
    if (const auto lottery = co_await Fetch(&APIManager::GetLotteryEventAsync)) {
        LotteryManager::Instance().UpdateLotteryEvent(*lottery);
    }
    report("Retrieving Lucky Balls", 0.75f);
    if (const auto balls = co_await Fetch(&APIManager::GetLotteryLuckyBallsAsync))
        resources.UpdateLuckyBallResponse(*balls);
}

}  // namespace

Task<bool> AccountManager::StartRetrieveUserDataFlow(Progress progressCallback) {
    co_await APIManager::Instance().GetServerTimeAsync();
    co_await ItemRegenerationManager::Instance().Init();

    progressCallback("Retrieving Self", 0.15f);
    // The answer's value is not used here. What counts below is _player, which has to be set by
    // the time this call returns.
    const auto self = co_await APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); });
    // A failed fetch is skipped like any other, as long as the player of this sign-in is held: every later step reads
    // its uid, and a player left from an earlier sign-in would lend its own to this one.
    const std::optional<UserLoginResponse>& login = APIManager::Instance().LoginData();
    // With A held and B signing in, a failed fetch makes this true and the flow ends. With B
    // already held it is false, and the flow goes on with the older snapshot. Without login data
    // or a uid there is nothing to compare, so a held player is accepted.
    const bool heldFromEarlier = login && login->UserUid && !IsUser(*login->UserUid);
    if (!_player || (!self.IsOk() && heldFromEarlier)) co_return false;

    co_await RetrieveSocial(progressCallback, _player->Uid());
    co_await RetrieveFeatures(progressCallback);
    co_await AchievementManager::Instance().ClaimAllClaimableStarQuest();
    progressCallback("Completed", 1);

    // An early return above skips all three announcements, so a failed retrieval does not count as
    // a login.
    GameSessionHeartbeat::Instance().LoggedIn(_player->Uid(), "1");
    AnalyticsManager::Instance().LogLoggedIn();
    PlayerDataRetrievedEvt();
    co_return true;
}

}  // namespace Zorvala
