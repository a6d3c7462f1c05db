#pragma once

#include "Base/ScopeGuard.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"
#include "Game/Server/ApiResponse.h"
#include "Platform/Http/HttpMessage.h"
#include "Schema/Enums.h"
#include "Schema/Wire/Account.h"
#include "Schema/Wire/Envelopes.h"

namespace Zorvala {

struct Endpoint;
template <class Answer>
struct EndpointOf;

// The records that only some calls take or give: whoever makes such a call includes its record.
struct DailyDungeonResult;
struct InboxMailClaimed;
struct InboxMailDeleted;
struct SAttackResponse;
struct SAttackResult;
struct SCatch;
struct SCatchRequest;
struct SChest;
struct SDailyDungeon;
struct SEventRankingUser;
struct SFriendBase;
struct SGachaPullResponse;
struct SInbox;
struct SLotteryEvent;
struct SLotteryPullResponse;
struct SMiniGame;
struct SPetFrenzyResult;
struct SPetFusionResult;
struct SProfile;
struct SProfileBase1;
struct SStarRankingUser;
struct STrialMissionCompleteRequest;
struct SUserLuckyBall;

using LoginResponse = ReasonResponse<UserLoginResponse>;
using RewardsResponse = GameUserResponse<std::vector<SRewardDisplay>>;
using FriendsResponse = ReasonResponse<std::vector<SFriendBase>>;

/// How `APIManager::DoServerCall` frames a call.
struct ServerCallOptions {
    bool ShowRobot = true;
    bool RefreshToken = true;
    /// The rounds of refreshing and repeating that lie behind this attempt.
    int Retries = 0;
};

/// The REST client: the base addresses, the sign-in state and one operation for each endpoint of the back end.
///
/// An operation completes with the server's answer, whatever its HTTP status. Without one (no connection, a time-out,
/// an empty body, not signed in) the reason is None. A body that does not parse throws JsonException.
class APIManager : public BaseManager<APIManager> {
public:
    /// Told of every answer that does not parse, before its operation throws.
    Event<const JsonException&> OnJsonError;

    void OnCreate() override;

    /// Runs a game endpoint behind the loading robot, refreshes an expired token and repeats, and applies the
    /// snapshot of an Ok answer before the caller resumes. An Ok answer always comes back with a `Value`.
    ///
    /// A call that changes the player (one that answers with the player, and is not a GET) may have done so although
    /// its answer was lost or unreadable: the player is then read again, so that the screen does not keep what was
    /// there before. A read whose answer was lost changed nothing, and is not followed by another.
    ///
    ///     auto answer = co_await APIManager::Instance().DoServerCall([id](APIManager& api) {
    ///         return api.LevelPetAsync(id);
    ///     });
    template <class Factory,
              class Answer = decltype(std::declval<std::invoke_result_t<Factory, APIManager&>>().Result())>
    Task<Answer> DoServerCall(Factory serverCallFactory, std::string caller = __builtin_FUNCTION(),
                              ServerCallOptions options = {},
                              std::type_identity_t<std::function<void(const Answer&)>> callback = {}) {
        return RunServerCall<Answer>(std::move(serverCallFactory), std::move(caller), options, std::move(callback));
    }

    /// Hands each part that the snapshot carries to its manager.
    void UpdateUserData(const SGameUser& snapshot);

    /// What the gateway said when it last accepted this client; empty before that.
    std::string AccountAPIUrl() const { return _clientVerificationRes.AccountAPIUrl; }
    std::string ServerUid() const { return _clientVerificationRes.ServerUid; }
    std::string MinVersion() const { return _clientVerificationRes.MinVersion; }
    std::string LatestVersion() const { return _clientVerificationRes.LatestVersion; }
    bool Maintenance() const { return _clientVerificationRes.Maintenance; }
    const std::optional<GameServerResponse>& ActiveGameServer() const { return _activeGameServer; }

    /// The sign-in state. Every change is stored on the device at once.
    const std::string& StateToken() const { return _stateToken; }
    void SetStateToken(std::string stateToken);
    const std::optional<UserLoginResponse>& LoginData() const { return _userLoginResponse; }
    /// Stores the sign-in, and holds it from then on. When the device cannot keep it the answer is false, and the
    /// sign-in held before stays: one that a restart would not find must not be used, since its first use ends the
    /// one that is stored.
    bool SetLoginData(std::optional<UserLoginResponse> loginData);
    std::string AccessToken() const;
    std::string RefreshToken() const;
    void Logout();
    /// Holds the sign-in of the player whose progress the server that comes with the game keeps, once it runs, and
    /// keeps the one held until then aside for the progress that it came from. A folder moved aside starts that server
    /// afresh, and a new player's sign-in then takes the place of the one held; once the folder is back, so is its
    /// player.
    Task<> TakeUpSignInOf(std::string progress);

    /// A developer aid: logs whether a catch may be retried at that count.
    static void TestCatchRetry(int retryCount);

    // The gateway. Without an answer the server time is DateTime::MinValue.
    Task<DateTime> GetServerTimeAsync();
    Task<ReasonResponse<ClientVerificationResponse>> ValidateClientAsync();
    Task<ReasonResponse<std::vector<GameServerResponse>>> GetGameServerNodesAsync();
    Task<ReasonResponse<std::vector<GameServerWithUserResponse>>> GetGameServerNodesAsync(std::string userUid);

    // Accounts. Passwords are given as typed and travel as digests.
    Task<ReasonResponse<std::string>> RequestStateTokenAsync(AuthType type);
    Task<LoginResponse> ValidateAccessTokenAsync(std::string accessToken);
    Task<LoginResponse> RefreshAccessTokenAsync(std::string refreshToken);
    Task<LoginResponse> SignupGuestAsync(std::string displayName);
    Task<ReasonResponse<EmailSignUpResponse>> SignUpEmail(std::string email);
    Task<ReasonResponse<>> ValidateEmailCode(std::string email, std::string code);
    Task<ReasonResponse<>> BindEmail(std::string email, std::string password, std::string username);
    Task<LoginResponse> RegisterEmail(std::string email, std::string pass, std::string username,
                                      std::string displayName);
    Task<LoginResponse> LoginEmail(std::string email, std::string pass);
    Task<ReasonResponse<>> ChangeEmailPass(std::string oldPass, std::string newPass);
    Task<ReasonResponse<>> ForgotEmailPass(std::string email);
    Task<ReasonResponse<std::string>> GetEmail();
    Task<ReasonResponse<EmailSignUpResponse>> ChangeEmail(std::string email);
    Task<ReasonResponse<>> ValidateNewEmailCode(std::string email, std::string code);
    Task<ReasonResponse<std::string>> GetGoogleAuthUrl(std::string stateToken);
    Task<LoginResponse> CheckGoogleAuth(std::string stateToken);
    Task<LoginResponse> RegisterGoogleAuth(std::string stateToken, std::string username, std::string displayName);

    // The player and resources.
    Task<GameUserResponse<>> GetSelfAsync();
    Task<SResource> GetResourcesAsync();
    Task<ReasonResponse<OrderedMap<std::string, int64_t>>> AddResourcesAsync(ItemType itemType, int quantity);
    Task<RewardsResponse> AddResourcesAsync(ResourceType resourceType, int key, int quantity);
    Task<ReasonResponse<std::string>> ChangeDisplayNameAsync(std::string displayName);
    Task<ReasonResponse<std::string>> ChangeGenderAsync(GenderType gender);
    Task<GameUserResponse<>> RepairLifeAsync();

    // The player's settings.
    Task<ReasonResponse<std::string>> GetSettingAsync(std::string key);
    Task<ReasonResponse<OrderedMap<std::string, std::string>>> GetSettingsAsync();
    Task<ReasonResponse<>> SetSettingAsync(std::string key, std::string value);
    Task<ReasonResponse<>> SetSettingsAsync(OrderedMap<std::string, std::string> settings);

    // Machines, mini games and the lottery.
    Task<ReasonResponse<OrderedMap<std::string, SUserGacha>>> GetGachaAsync();
    Task<GameUserResponse<>> UnlockGachaAsync(int gachaponId);
    Task<RewardsResponse> UpgradeGachaAsync(int gachaponId);
    Task<GameUserResponse<SGachaPullResponse>> RollGachaAsync(int gachaponId, int multiplier);
    Task<RewardsResponse> SendPetFrenzyResultAsync(SPetFrenzyResult data);
    Task<GameUserResponse<SAttackResponse>> SendAttackResultAsync(SAttackResult data);
    Task<ReasonResponse<std::vector<SMiniGame>>> GetSetFakeAttackStealDataAsync();
    Task<RewardsResponse> DoMiniGameAdWatchedAsync(std::string miniGameUid);
    Task<ReasonResponse<SLotteryEvent>> GetLotteryEventAsync();
    Task<GameUserResponse<OrderedMap<std::string, SUserLuckyBall>>> GetLotteryLuckyBallsAsync();
    Task<GameUserResponse<SLotteryPullResponse>> RollLotteryAsync(int gachaponId, bool useAd);

    // Pets and catching.
    Task<GameUserResponse<>> LevelPetAsync(int petId);
    Task<GameUserResponse<>> RevivePetAsync(int petId);
    Task<GameUserResponse<>> KillPetAsync(int petId);
    Task<GameUserResponse<>> TransmutePetAsync(int petId);
    Task<GameUserResponse<>> EvolvePetAsync(int petId);
    Task<GameUserResponse<>> CombinePetAsync(int petRecipeId);
    Task<GameUserResponse<>> ClaimPetAlbumAsync(int albumId);
    Task<GameUserResponse<SPetFusionResult>> FusePetAsync(int petBaseId, std::string base64Image);
    Task<GameUserResponse<SCatch>> CatchPet(SCatchRequest catchRequest);
    Task<GameUserResponse<SCatch>> CatchPetRetry(std::string catchUid, int catcherTypeId);

    // Talents, stages, trials, raids and dungeons.
    Task<ReasonResponse<OrderedMap<std::string, int>>> GetUserTalent();
    Task<GameUserResponse<>> UnlockTalent(int categoryId);
    Task<GameUserResponse<>> LevelTalent();
    Task<ReasonResponse<SUserStage>> GetUserStage();
    Task<GameUserResponse<>> GenerateMonsters(int stageId);
    Task<GameUserResponse<>> SetActiveStage(int stageId);
    Task<GameUserResponse<std::vector<std::string>>> CompleteTrailMissionsAsync(
        std::vector<STrialMissionCompleteRequest> missions);
    Task<ReasonResponse<SUserRaid>> GetRaid();
    Task<GameUserResponse<>> StartRaidBattle(int raidId, int level);
    Task<ReasonResponse<std::vector<SDailyDungeon>>> GetDailyDungeons();
    Task<GameUserResponse<DailyDungeonResult>> CompleteDailyDungeon(int dungeonId, int level, int petId,
                                                                    DailyDungeonUsageType type);
    Task<GameUserResponse<DailyDungeonResult>> SweepDailyDungeon(int dungeonId, int level, DailyDungeonUsageType type);
    Task<ReasonResponse<SDailyDungeon>> SetLastAttempt(int dungeonId, int level);

    // Achievements, mail, calendars and events.
    Task<ReasonResponse<SUserQuestResult>> GetAchievements();
    Task<RewardsResponse> ClaimAchievement(int achievementId);
    Task<RewardsResponse> ClaimAchievements(std::vector<int> achievementIds);
    Task<GameUserResponse<>> FailTrials();
    Task<GameUserResponse<>> DoGenericAdWatched();
    Task<ReasonResponse<std::vector<SInbox>>> GetMails();
    Task<GameUserResponse<InboxMailClaimed>> ClaimMails();
    Task<GameUserResponse<InboxMailClaimed>> ClaimMail(std::string mailUid);
    Task<ReasonResponse<InboxMailDeleted>> DeleteClaimedMails();
    Task<GameUserResponse<>> GetUserCalendars();
    Task<GameUserResponse<std::string>> ClaimCalendar(int calendarId);
    Task<ReasonResponse<std::vector<SEventRankingUser>>> GetEventLeaderboardRankingsAsync(int leaderboardId, int page,
                                                                                          int total);

    // Shops, VIP rewards and chests.
    Task<ReasonResponse<SShop>> GetShopItemsAsync();
    Task<GameUserResponse<std::vector<std::string>>> PurchaseShopItemAsync(std::string sShopItemUid);
    Task<RewardsResponse> PurchaseBundleAsync(int groupId, int bundleId);
    Task<RewardsResponse> ClaimVipRewardsAsync(std::vector<int> vipIds);
    Task<GameUserResponse<std::vector<SChest>>> ClaimChestRewardsAsync(std::vector<int> chestIds);

    // Friends. A request or friend uid names the friendship record, a requestee uid the other player.
    Task<FriendsResponse> GetFriendsAsync();
    Task<FriendsResponse> GetPendingRequestsAsync();
    Task<FriendsResponse> GetWaitingRequestsAsync();
    Task<FriendsResponse> SendRequestAsync(std::string requesteeUid);
    Task<FriendsResponse> ConfirmRequestAsync(std::string requestUid);
    Task<FriendsResponse> CancelRequestAsync(std::string requestUid);
    Task<FriendsResponse> RejectRequestAsync(std::string requestUid);
    Task<FriendsResponse> DeleteFriendAsync(std::string friendUid);

    // Profiles, rankings and the timeline.
    Task<ReasonResponse<SProfile>> GetUserProfileAsync(std::string userUid);
    Task<ReasonResponse<SProfile>> LikeUserAsync(std::string requesteeUid);
    Task<ReasonResponse<std::vector<SProfileBase1>>> GetRandomPopularUsersAsync();
    Task<ReasonResponse<std::vector<SProfileBase1>>> GetRandomFriendsAsync();
    Task<ReasonResponse<SProfile>> SetBackgroundAsync(int backgroundId);
    Task<ReasonResponse<SProfile>> SetAvatarAsync(int avatarId);
    Task<ReasonResponse<SProfile>> SetFrameAsync(int frameId);
    Task<ReasonResponse<SProfile>> SetEmblemsAsync(std::vector<int> emblemIds);
    Task<ReasonResponse<SProfile>> SetShowcasesAsync(std::vector<int> petIds);
    Task<ReasonResponse<std::vector<SStarRankingUser>>> GetStarGlobalRankingsAsync();
    Task<ReasonResponse<std::vector<SStarRankingUser>>> GetStarFriendRankingsAsync();
    Task<ReasonResponse<std::vector<SMiniGame>>> GetTimelineRecordsAsync();

private:
    template <class Answer>
    Task<Answer> RunServerCall(std::function<Task<Answer>(APIManager&)> factory, std::string caller,
                               ServerCallOptions options, std::function<void(const Answer&)> callback);
    /// The guard hides the robot again.
    ScopeGuard BeginServerCall(const std::string& caller, bool showRobot);
    bool ShouldRefreshAndRepeat(ReasonCode reason, ServerCallOptions options) const;
    void ApplySnapshotOf(const GameUserResponse<>& answer);
    /// One read at a time: during an outage every call loses its answer, and one read that fails is enough.
    void ReadPlayerAfterLoss(const std::string& caller);
    Task<> ReadPlayerAsync();

    template <class Answer>
    Task<Answer> Send(EndpointOf<Answer> endpoint, const char* caller = __builtin_FUNCTION(), Answer noAnswer = {});
    Task<LoginResponse> SignIn(EndpointOf<LoginResponse> endpoint, const char* caller = __builtin_FUNCTION());
    /// Holds the sign-in that an answer brought once the device keeps it. Until then the player is told that the
    /// storage is full, and each Retry tries again.
    Task<> TakeUp(std::optional<UserLoginResponse> loginData);
    /// One question at a time, however many sign-ins wait for room.
    Task<> AskForRoom();
    /// The body of the response; nothing when there is none to parse.
    Task<std::optional<std::string>> Exchange(Endpoint endpoint, std::string caller);
    Task<std::optional<HttpResponse>> DoRequest(HttpRequest request, std::string caller, std::string loggedUrl);
    void JsonError(const JsonException& error);

    /// Nothing when the endpoint's server or the sign-in that it needs is not known yet.
    std::optional<HttpRequest> BuildRequest(const Endpoint& endpoint) const;
    std::string BaseAddressOf(const Endpoint& endpoint) const;
    void AddClientHeader(HttpRequest& request) const;
    void AddTokenHeader(HttpRequest& request) const;
    void AddGameServerHeader(HttpRequest& request) const;
    void LoadSignInState();
    void SelectNode(const std::vector<GameServerResponse>& gameServers);

    ClientVerificationResponse _clientVerificationRes;
    std::optional<GameServerResponse> _activeGameServer;
    std::optional<UserLoginResponse> _userLoginResponse;
    std::string _stateToken;
    PageHandle _roomQuestion;
    bool _readingPlayer = false;
    /// Whether the endpoint last started is a GET, which changes nothing.
    bool _lastSentARead = false;
};

template <class Answer>
Task<Answer> APIManager::RunServerCall(std::function<Task<Answer>(APIManager&)> factory, std::string caller,
                                       ServerCallOptions options, std::function<void(const Answer&)> callback) {
    constexpr bool kAnswersWithThePlayer = requires(Answer changed) { changed.GameUser; };
    ScopeGuard robot = BeginServerCall(caller, options.ShowRobot);
    _lastSentARead = false;
    Task<Answer> attempt = factory(*this);
    // A task runs to its first wait at once, so the endpoint has told its method by now.
    const bool readAfterLoss = kAnswersWithThePlayer && !_lastSentARead;
    Answer answer;
    try {
        answer = co_await attempt;
    } catch (const JsonException&) {
        if (readAfterLoss) ReadPlayerAfterLoss(caller);
        throw;
    }
    if (ShouldRefreshAndRepeat(answer.Reason, options)) {
        co_await RefreshAccessTokenAsync(RefreshToken());
        co_return co_await RunServerCall(factory, "DoServerCall", {.Retries = options.Retries + 1}, callback);
    }
    robot.Release();
    if (readAfterLoss && answer.Reason == ReasonCode::None) ReadPlayerAfterLoss(caller);

    if constexpr (requires { answer.Value; }) {
        if (answer.IsOk() && !answer.Value) answer.Value.emplace();
    }
    if constexpr (requires { answer.GameUser; }) ApplySnapshotOf(answer);
    if (callback) callback(answer);
    co_return answer;
}

}  // namespace Zorvala
