/*
 * Binds each HTTP call of the game to its verb, path and answer type as compile-time constants, so
 * that client and server cannot drift apart. The template argument is the answer: ServerTime and
 * GetResources answer with a bare type, the others inside a ReasonResponse or GameUserResponse,
 * usually through the short aliases. Numbered slots such as {0} in a path are filled by position.
 * A new endpoint needs two edits, its constant and its address in kAll, because IsListed looks
 * only there. The PublicRoute constants at the end are a separate type and are not part of kAll.
 */
#pragma once

// Every endpoint of the back end, once: the client sends them and the server routes them from here, the API's and, at
// the end, the pages and files beside it. Only the files that send or route include this.

#include <memory>

#include "Schema/Wire/Account.h"
#include "Schema/Wire/Battle.h"
#include "Schema/Wire/Envelopes.h"
#include "Schema/Wire/Features.h"
#include "Schema/Wire/Gacha.h"
#include "Schema/Wire/Lottery.h"
#include "Schema/Wire/Operation.h"
#include "Schema/Wire/Social.h"

namespace Zorvala::Endpoints {

using enum Verb;
using enum BodyKind;

// Without an argument this is ReasonResponse<void>, which has a Reason and a Message but no Value.
// With one, Value is optional, so a caller tests it as well as IsOk().
template <class Value = void>
using Plain = ReasonResponse<Value>;
// Adds the optional player snapshot, GameUser, to what Plain carries. Picking Changed or Plain
// decides whether the caller gets new player state with the answer or has to fetch it by another
// call.
template <class Value = void>
using Changed = GameUserResponse<Value>;
using SignedIn = Plain<UserLoginResponse>;
using Rewards = Changed<std::vector<SRewardDisplay>>;
using Friends = Plain<std::vector<SFriendBase>>;
// The keys are text, so the JSON reader takes the member names as they stand. Only maps with int
// keys go through ReadKey.
template <class Value>
using Map = OrderedMap<std::string, Value>;

// clang-format off

// The gateway.
inline constexpr auto ServerTime = GatewayEndpoint<DateTime>("/Gateway/time").Open();
// GatewayEndpoint is given no verb, unlike the account and game endpoints, which name theirs
// first.
inline constexpr auto ValidateClient = GatewayEndpoint<Plain<ClientVerificationResponse>>("/Gateway/client/{0}/validate");
inline constexpr auto GameServerNodes = GatewayEndpoint<Plain<std::vector<GameServerResponse>>>("/GameServer/node/state/{0}");
// Extends the path of GameServerNodes by the user. Each element is a GameServerResponse with an
// optional UserInfo added, so code that handles plain nodes can handle these too, but UserInfo has
// to be tested first.
inline constexpr auto GameServerNodesOfUser = GatewayEndpoint<Plain<std::vector<GameServerWithUserResponse>>>("/GameServer/node/state/{0}/user/{1}");

// Accounts.
inline constexpr auto RequestStateToken = AccountEndpoint<Plain<std::string>>(Post, "/Auth/token/request", Form);
// An Ok reason does not promise tokens: Value is optional, and so is each member of
// UserLoginResponse inside it.
inline constexpr auto ValidateAccessToken = AccountEndpoint<SignedIn>(Post, "/Auth/token/validate", Form);
inline constexpr auto RefreshAccessToken = AccountEndpoint<SignedIn>(Post, "/Auth/token/refresh", Form);
inline constexpr auto SignupGuest = AccountEndpoint<SignedIn>(Post, "/Auth/guest/signup", Form);
// Answers with the expiry time of the mailed code and no sign-in data. Of the email sign-up calls,
// only RegisterEmail returns a UserLoginResponse.
inline constexpr auto SignUpEmail = AccountEndpoint<Plain<EmailSignUpResponse>>(Post, "/Auth/email/signup", Form);
inline constexpr auto ValidateEmailCode = AccountEndpoint<Plain<>>(Post, "/Auth/email/validate", Form);
inline constexpr auto RegisterEmail = AccountEndpoint<SignedIn>(Post, "/Auth/email/register", Form);
inline constexpr auto LoginEmail = AccountEndpoint<SignedIn>(Post, "/Auth/email/login", Form);
inline constexpr auto ForgotEmailPass = AccountEndpoint<Plain<>>(Put, "/Auth/email/password/forgot", Form);
// SignedIn() here is a member function of the endpoint and has nothing to do with the SignedIn
// answer alias above. ForgotEmailPass is the counterpart for a player who cannot sign in, and so
// goes without it.
inline constexpr auto ChangeEmailPass = AccountEndpoint<Plain<>>(Put, "/Auth/email/password/change", Form).SignedIn();
inline constexpr auto GetEmail = AccountEndpoint<Plain<std::string>>(Get, "/Auth/email", None).SignedIn();
// Mirrors SignUpEmail for an existing account: the same answer type with the code's expiry,
// followed by its own validation path, /Auth/email/validate/new.
inline constexpr auto ChangeEmail = AccountEndpoint<Plain<EmailSignUpResponse>>(Put, "/Auth/email/change", Form).SignedIn();
inline constexpr auto ValidateNewEmailCode = AccountEndpoint<Plain<>>(Put, "/Auth/email/validate/new", Form).SignedIn();
inline constexpr auto BindEmail = AccountEndpoint<Plain<>>(Put, "/Auth/email/bind", Form).SignedIn();
// The three Google calls share the stem /Auth/google/{0} and differ in the last segment. This one
// gives a URL as text; the check and the registration both give sign-in data, so either answer can
// be handled by the same code.
inline constexpr auto GoogleAuthUrl = AccountEndpoint<Plain<std::string>>(Get, "/Auth/google/{0}/auth", None).Secret();
inline constexpr auto CheckGoogleAuth = AccountEndpoint<SignedIn>(Put, "/Auth/google/{0}/check", None).Secret();
inline constexpr auto RegisterGoogleAuth = AccountEndpoint<SignedIn>(Put, "/Auth/google/{0}/register", Form).Secret();

// The player, resources and settings.
inline constexpr auto GetSelf = GameEndpoint<Changed<>>(Get, "/GameUser/self");
// The answer is a bare SResource without an envelope, so there is no Reason to test and IsOk()
// does not exist on it.
inline constexpr auto GetResources = GameEndpoint<SResource>(Get, "/GameUser/self/resource");
// Slots are filled in order, item first: item 12 and quantity 5 give
// /GameUser/self/item/12/quantity/5. The answer is a map of 64-bit numbers without a player
// snapshot, whereas AddResource returns displays together with one.
inline constexpr auto AddItem = GameEndpoint<Plain<Map<int64_t>>>(Put, "/GameUser/self/item/{0}/quantity/{1}");
inline constexpr auto AddResource = GameEndpoint<Rewards>(Put, "/GameUser/self/resource/{0}/key/{1}/quantity/{2}");
inline constexpr auto GetSettings = GameEndpoint<Plain<Map<std::string>>>(Get, "/GameUser/self/settings");
// Json states only how the body is encoded. The template argument describes the answer, so the
// type of the body is not fixed by this line.
inline constexpr auto SetSettings = GameEndpoint<Plain<>>(Put, "/GameUser/self/settings", Json);
inline constexpr auto GetSetting = GameEndpoint<Plain<std::string>>(Get, "/GameUser/self/settings/{0}");
// Key and value are path segments here, so a '/' inside either must be escaped or the path gains a
// segment and no longer fits. SetSettings sends its data in the body instead.
inline constexpr auto SetSetting = GameEndpoint<Plain<>>(Put, "/GameUser/self/settings/key/{0}/value/{1}");

// Machines, mini games and the lottery.
inline constexpr auto GetGacha = GameEndpoint<Plain<Map<SUserGacha>>>(Get, "/GameUser/self/gacha");
inline constexpr auto UnlockGacha = GameEndpoint<Changed<>>(Put, "/GameUser/self/gacha/{0}/unlock");
inline constexpr auto UpgradeGacha = GameEndpoint<Rewards>(Put, "/GameUser/self/gacha/{0}/upgrade");
inline constexpr auto RepairLife = GameEndpoint<Changed<>>(Put, "/GameUser/self/life/repair");
// {0} is the machine, as in the unlock and upgrade paths, and {1} follows the word roll. MiniGame
// in the answer is optional, so it must be tested before a mini game is started from it.
inline constexpr auto RollGacha = GameEndpoint<Changed<SGachaPullResponse>>(Put, "/GameUser/self/gacha/{0}/roll/{1}");
inline constexpr auto SendPetFrenzyResult = GameEndpoint<Rewards>(Put, "/GameUser/self/minigame/petFrenzy/complete", Json);
inline constexpr auto SendAttackResult = GameEndpoint<Changed<SAttackResponse>>(Put, "/GameUser/self/minigame/attack/complete", Json);
inline constexpr auto MiniGameAdWatched = GameEndpoint<Rewards>(Put, "/GameUser/self/gacha/ad/{0}/watch");
inline constexpr auto FakeAttackSteal = GameEndpoint<Plain<std::vector<SMiniGame>>>(Put, "/GameUser/self/minigame/fake");
// This read gives no player snapshot, whereas GetLotteryLuckyBalls, also a Get, does.
inline constexpr auto GetLotteryEvent = GameEndpoint<Plain<SLotteryEvent>>(Get, "/GameUser/self/lottery/event");
inline constexpr auto GetLotteryLuckyBalls = GameEndpoint<Changed<Map<SUserLuckyBall>>>(Get, "/GameUser/self/lottery/balls");
inline constexpr auto RollLottery = GameEndpoint<Changed<SLotteryPullResponse>>(Put, "/GameUser/self/lottery/gachapon/{0}/useAd/{1}/roll");

// Pets and catching.
inline constexpr auto LevelPet = GameEndpoint<Changed<>>(Put, "/GameUser/self/pet/{0}/level");
inline constexpr auto RevivePet = GameEndpoint<Changed<>>(Put, "/GameUser/self/pet/{0}/revive");
inline constexpr auto KillPet = GameEndpoint<Changed<>>(Put, "/GameUser/self/pet/{0}/kill");
inline constexpr auto TransmutePet = GameEndpoint<Changed<>>(Put, "/GameUser/self/pet/{0}/transmute");
inline constexpr auto EvolvePet = GameEndpoint<Changed<>>(Put, "/GameUser/self/pet/{0}/evolve");
inline constexpr auto CombinePet = GameEndpoint<Changed<>>(Put, "/GameUser/self/pet/{0}/combine");
inline constexpr auto ClaimPetAlbum = GameEndpoint<Changed<>>(Put, "/GameUser/self/pet/album/{0}/claim");
inline constexpr auto FusePet = GameEndpoint<Changed<SPetFusionResult>>(Post, "/GameUser/self/pet/{0}/fuse", Json);
inline constexpr auto CatchPet = GameEndpoint<Changed<SCatch>>(Put, "/GameUser/self/pet/catch", Json);
// Returns the same SCatch as the first throw, so one handler can read CatchSuccess and
// CatchMultiplierLeft after either call.
inline constexpr auto CatchPetRetry = GameEndpoint<Changed<SCatch>>(Put, "/GameUser/self/pet/catch/retry", Json);

// Talents, stages, raids, dungeons and trials.
inline constexpr auto GetUserTalent = GameEndpoint<Plain<Map<int>>>(Get, "/GameUser/self/talent");
inline constexpr auto UnlockTalent = GameEndpoint<Changed<>>(Put, "/GameUser/self/talent/{0}/unlock");
inline constexpr auto LevelTalent = GameEndpoint<Changed<>>(Put, "/GameUser/self/talent/level");
inline constexpr auto GetUserStage = GameEndpoint<Plain<SUserStage>>(Get, "/GameUser/self/stage");
inline constexpr auto GenerateMonsters = GameEndpoint<Changed<>>(Put, "/GameUser/self/stage/{0}/monsters");
inline constexpr auto SetActiveStage = GameEndpoint<Changed<>>(Put, "/GameUser/self/stage/{0}/active");
inline constexpr auto GetRaid = GameEndpoint<Plain<SUserRaid>>(Get, "/GameUser/self/raid");
inline constexpr auto StartRaidBattle = GameEndpoint<Changed<>>(Put, "/GameUser/self/raid/{0}/level/{1}/start");
inline constexpr auto GetDailyDungeons = GameEndpoint<Plain<std::vector<SDailyDungeon>>>(Get, "/GameUser/self/dungeon");
// Four slots in the order dungeon, level, type, pet: 2, 3, 1 and 7 give
// /GameUser/self/dungeon/2/level/3/type/1/pet/7/complete. The sweep takes the first three and no
// pet. In both answers Value is optional and so is Dungeon inside it, so two tests are needed.
inline constexpr auto CompleteDailyDungeon = GameEndpoint<Changed<DailyDungeonResult>>(Put, "/GameUser/self/dungeon/{0}/level/{1}/type/{2}/pet/{3}/complete");
inline constexpr auto SweepDailyDungeon = GameEndpoint<Changed<DailyDungeonResult>>(Put, "/GameUser/self/dungeon/{0}/level/{1}/type/{2}/sweep");
// Gives back only the dungeon's own state, without rewards or a player snapshot.
inline constexpr auto SetLastAttempt = GameEndpoint<Plain<SDailyDungeon>>(Put, "/GameUser/self/dungeon/{0}/level/{1}/lastattempt");
inline constexpr auto CompleteTrialMissions = GameEndpoint<Changed<std::vector<std::string>>>(Put, "/GameUser/self/trialMission/complete", Json);
// Shares its path shape with GenericAdWatched: a fixed name between achievement and progress, not
// a slot.
inline constexpr auto FailTrials = GameEndpoint<Changed<>>(Put, "/GameUser/self/achievement/playTrial/progress");

// Achievements, calendars, events, mail and chests.
inline constexpr auto GetAchievements = GameEndpoint<Plain<SUserQuestResult>>(Get, "/GameUser/self/achievement");
inline constexpr auto ClaimAchievements = GameEndpoint<Rewards>(Put, "/GameUser/self/achievement/claim", Json);
// The path of ClaimAchievements has the same verb and length and would also fit this pattern, with
// {0} as "claim". The fixed path therefore has to win when a request is matched.
inline constexpr auto ClaimAchievement = GameEndpoint<Rewards>(Put, "/GameUser/self/achievement/{0}");
inline constexpr auto GenericAdWatched = GameEndpoint<Changed<>>(Put, "/GameUser/self/achievement/watchAd/progress");
// Has no Value, so anything beyond the reason and message can only come in the GameUser snapshot.
inline constexpr auto GetUserCalendars = GameEndpoint<Changed<>>(Get, "/GameUser/self/calendar");
inline constexpr auto ClaimCalendar = GameEndpoint<Changed<std::string>>(Put, "/GameUser/self/calendar/{0}/claim");
// No words separate the three slots, so swapped arguments still make a well-formed path. Only
// their order gives them meaning.
inline constexpr auto EventLeaderboardRankings = GameEndpoint<Plain<std::vector<SEventRankingUser>>>(Get, "/GameUser/self/event/rankings/{0}/{1}/{2}");
inline constexpr auto GetMails = GameEndpoint<Plain<std::vector<SInbox>>>(Get, "/GameUser/self/inbox/mail");
inline constexpr auto ClaimMails = GameEndpoint<Changed<InboxMailClaimed>>(Put, "/GameUser/self/inbox/mail/claim");
inline constexpr auto ClaimMail = GameEndpoint<Changed<InboxMailClaimed>>(Put, "/GameUser/self/inbox/mail/{0}/claim");
inline constexpr auto DeleteClaimedMails = GameEndpoint<Plain<InboxMailDeleted>>(Delete, "/GameUser/self/inbox/mail/read");
inline constexpr auto ClaimChestRewards = GameEndpoint<Changed<std::vector<SChest>>>(Put, "/GameUser/self/chest/rewards/claim", Json);

// Shops and VIP rewards.
inline constexpr auto GetShopItems = GameEndpoint<Plain<SShop>>(Get, "/GameUser/self/shop/item");
inline constexpr auto PurchaseShopItem = GameEndpoint<Changed<std::vector<std::string>>>(Put, "/GameUser/self/shop/item/{0}/uid");
inline constexpr auto PurchaseBundle = GameEndpoint<Rewards>(Put, "/GameUser/self/bundle/{0}/{1}/purchase");
inline constexpr auto ClaimVipRewards = GameEndpoint<Rewards>(Put, "/GameUser/self/vip/rewards/claim", Json);

// Friends.
inline constexpr auto GetFriends = GameEndpoint<Friends>(Get, "/GameUser/self/friend");
inline constexpr auto GetPendingRequests = GameEndpoint<Friends>(Get, "/GameUser/self/friend/pending");
inline constexpr auto GetWaitingRequests = GameEndpoint<Friends>(Get, "/GameUser/self/friend/waiting");
// The slot takes the place of pending and waiting in the paths above, but those are Get and this
// is Post, so the verb keeps them apart.
inline constexpr auto SendRequest = GameEndpoint<Friends>(Post, "/GameUser/self/friend/{0}");
inline constexpr auto ConfirmRequest = GameEndpoint<Friends>(Put, "/GameUser/self/friend/{0}/confirm");
inline constexpr auto CancelRequest = GameEndpoint<Friends>(Delete, "/GameUser/self/friend/{0}/cancel");
inline constexpr auto RejectRequest = GameEndpoint<Friends>(Delete, "/GameUser/self/friend/{0}/reject");
inline constexpr auto DeleteFriend = GameEndpoint<Friends>(Delete, "/GameUser/self/friend/{0}/delete");

// Profiles, rankings and the timeline.
inline constexpr auto GetUserProfile = GameEndpoint<Plain<SProfile>>(Get, "/GameUser/profile/{0}");
inline constexpr auto LikeUser = GameEndpoint<Plain<SProfile>>(Post, "/GameUser/self/profile/{0}/like");
inline constexpr auto RandomPopularUsers = GameEndpoint<Plain<std::vector<SProfileBase1>>>(Get, "/GameUser/self/profile/popular");
inline constexpr auto RandomFriends = GameEndpoint<Plain<std::vector<SProfileBase1>>>(Get, "/GameUser/self/profile/friend");
inline constexpr auto ChangeDisplayName = GameEndpoint<Plain<std::string>>(Put, "/GameUser/self/displayName/{0}");
inline constexpr auto ChangeGender = GameEndpoint<Plain<std::string>>(Put, "/GameUser/self/gender/{0}");
inline constexpr auto SetBackground = GameEndpoint<Plain<SProfile>>(Put, "/GameUser/self/profile/background/{0}");
inline constexpr auto SetAvatar = GameEndpoint<Plain<SProfile>>(Put, "/GameUser/self/profile/avatar/{0}");
inline constexpr auto SetFrame = GameEndpoint<Plain<SProfile>>(Put, "/GameUser/self/profile/frame/{0}");
inline constexpr auto SetEmblems = GameEndpoint<Plain<SProfile>>(Put, "/GameUser/self/profile/emblem", Json);
inline constexpr auto SetShowcases = GameEndpoint<Plain<SProfile>>(Put, "/GameUser/self/profile/showcase", Json);
inline constexpr auto StarGlobalRankings = GameEndpoint<Plain<std::vector<SStarRankingUser>>>(Get, "/GameUser/self/star/ranking/global");
inline constexpr auto StarFriendRankings = GameEndpoint<Plain<std::vector<SStarRankingUser>>>(Get, "/GameUser/self/star/ranking/friend");
inline constexpr auto TimelineRecords = GameEndpoint<Plain<std::vector<SMiniGame>>>(Get, "/GameUser/self/timeline");

/// All of the above. The server refuses to start with one of them unrouted, and neither end can use one that is
/// missing here. The addresses are not taken with "&", whose look-up would complete every answer's type.
inline constexpr const Operation<>* kAll[] = {
    std::addressof(ServerTime), std::addressof(ValidateClient), std::addressof(GameServerNodes),
    std::addressof(GameServerNodesOfUser), std::addressof(RequestStateToken), std::addressof(ValidateAccessToken),
    std::addressof(RefreshAccessToken), std::addressof(SignupGuest), std::addressof(SignUpEmail),
    std::addressof(ValidateEmailCode), std::addressof(RegisterEmail), std::addressof(LoginEmail),
    std::addressof(ForgotEmailPass), std::addressof(ChangeEmailPass), std::addressof(GetEmail),
    std::addressof(ChangeEmail), std::addressof(ValidateNewEmailCode), std::addressof(BindEmail),
    std::addressof(GoogleAuthUrl), std::addressof(CheckGoogleAuth), std::addressof(RegisterGoogleAuth),
    std::addressof(GetSelf), std::addressof(GetResources), std::addressof(AddItem), std::addressof(AddResource),
    std::addressof(GetSettings), std::addressof(SetSettings), std::addressof(GetSetting), std::addressof(SetSetting),
    std::addressof(GetGacha), std::addressof(UnlockGacha), std::addressof(UpgradeGacha), std::addressof(RepairLife),
    std::addressof(RollGacha), std::addressof(SendPetFrenzyResult), std::addressof(SendAttackResult),
    std::addressof(MiniGameAdWatched), std::addressof(FakeAttackSteal), std::addressof(GetLotteryEvent),
    std::addressof(GetLotteryLuckyBalls), std::addressof(RollLottery), std::addressof(LevelPet),
    std::addressof(RevivePet), std::addressof(KillPet), std::addressof(TransmutePet), std::addressof(EvolvePet),
    std::addressof(CombinePet), std::addressof(ClaimPetAlbum), std::addressof(FusePet), std::addressof(CatchPet),
    std::addressof(CatchPetRetry), std::addressof(GetUserTalent), std::addressof(UnlockTalent),
    std::addressof(LevelTalent), std::addressof(GetUserStage), std::addressof(GenerateMonsters),
    std::addressof(SetActiveStage), std::addressof(GetRaid), std::addressof(StartRaidBattle),
    std::addressof(GetDailyDungeons), std::addressof(CompleteDailyDungeon), std::addressof(SweepDailyDungeon),
    std::addressof(SetLastAttempt), std::addressof(CompleteTrialMissions), std::addressof(FailTrials),
    std::addressof(GetAchievements), std::addressof(ClaimAchievements), std::addressof(ClaimAchievement),
    std::addressof(GenericAdWatched), std::addressof(GetUserCalendars), std::addressof(ClaimCalendar),
    std::addressof(EventLeaderboardRankings), std::addressof(GetMails), std::addressof(ClaimMails),
    std::addressof(ClaimMail), std::addressof(DeleteClaimedMails), std::addressof(ClaimChestRewards),
    std::addressof(GetShopItems), std::addressof(PurchaseShopItem), std::addressof(PurchaseBundle),
    std::addressof(ClaimVipRewards), std::addressof(GetFriends), std::addressof(GetPendingRequests),
    std::addressof(GetWaitingRequests), std::addressof(SendRequest), std::addressof(ConfirmRequest),
    std::addressof(CancelRequest), std::addressof(RejectRequest), std::addressof(DeleteFriend),
    std::addressof(GetUserProfile), std::addressof(LikeUser), std::addressof(RandomPopularUsers),
    std::addressof(RandomFriends), std::addressof(ChangeDisplayName), std::addressof(ChangeGender),
    std::addressof(SetBackground), std::addressof(SetAvatar), std::addressof(SetFrame), std::addressof(SetEmblems),
    std::addressof(SetShowcases), std::addressof(StarGlobalRankings), std::addressof(StarFriendRankings),
    std::addressof(TimelineRecords)};

// clang-format on

/// Whether an endpoint is one of the above; each end checks at compile time what it sends or routes.
consteval bool IsListed(const Operation<>& operation) {
    // Compares addresses and not paths, so a copy of a listed endpoint counts as unlisted. Pass
    // the constant itself, by reference.
    return std::ranges::find(kAll, &operation) != std::end(kAll);
}

// The pages and files beside the API, on the gateway's address. The privacy and support pages are also rows of the
// localisation table, and the probe is the address that the set-up scene tests the connection with.
inline constexpr PublicRoute Probe = {Get, "/probe"};
inline constexpr PublicRoute AssetFiles = {Get, "/assets/", "*"};
// The localisation table holds this path too, and the one of SupportPage, so a change here has to
// be made there as well.
inline constexpr PublicRoute PrivacyPage = {Get, "/privacy"};
inline constexpr PublicRoute SupportPage = {Get, "/support"};
inline constexpr PublicRoute WebSignInPage = {Get, "/web/signin/", "{}"};
// Same prefix and pattern as WebSignInPage; only the verb separates showing the page from
// confirming it, so the two must change together.
inline constexpr PublicRoute WebSignInConfirmation = {Post, "/web/signin/", "{}"};
/// The local stand-in for the generative service; the client sends that service's own paths after the prefix.
inline constexpr PublicRoute GenerativeService = {Post, "/ai", "/v1beta/models/{}"};

}  // namespace Zorvala::Endpoints
