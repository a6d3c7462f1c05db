/*
 * Awaits client calls one by one and compares the method, URL, headers and body that each sends
 * with literals written out by hand. The Send methods hold the calls in groups; they pass through
 * Expect, or through Game for calls to the player's node, and both leave a copy of the request in
 * a shared list. One test per group runs these checks, and a further test runs all the groups and
 * matches the collected requests against the back end's own routes. The last two tests cover the
 * switch to multipart forms and the reading of literal answers into records.
 */
#include <set>

#include "Backend/Routes/Routes.h"
#include "Base/Text.h"
#include "Platform/System/System.h"
#include "Schema/Wire/Endpoints.h"
#include "Support/ApiTest.h"

namespace Zorvala {
namespace {

// The header lists are compared whole, so a missing, additional or changed header fails the call.
// This one carries the client's bearer, for calls made without a player's access token.
const HttpFields kClient = {{"cache-control", "no-cache"}, {"Authorization", "bearer CLIENT"}};
const HttpFields kToken = {{"cache-control", "no-cache"}, {"Authorization", "bearer ACCESS"}};
// Calls to the game node carry the access token and also name the node in a header of its own.
const HttpFields kNode = {
    {"cache-control", "no-cache"}, {"Authorization", "bearer ACCESS"}, {"GameServerNode", "NODE"}};

// MD5 of "abc", of "a", and of "p?ss??".
const std::string kAbcDigest = "900150983cd24fb0d6963f7d28e17f72";
const std::string kADigest = "0cc175b9c0f1b6a831c399e269772661";
// The password behind this digest is "p", "ä", "ss" and one emoji. The "ä" turns into one question
// mark and the emoji into two, one for each UTF-16 unit, before hashing.
const std::string kFoldedDigest = "4c29f27879b2c88e75240e20f9a106d0";

/// Holds every operation to its literal request.
class EndpointsTest : public ApiTest {
protected:
    // Awaits the call, takes the one request that it sent and compares it with the literals. An
    // empty `body` means that neither a body nor a Content-Type header is expected.
    template <class T>
    void Expect(const Task<T>& call, const std::string& line, HttpFields headers, const std::string& body = "",
                const std::string& contentType = "application/x-www-form-urlencoded") {
        // Failures below are reported with the request line, which tells apart the many calls that
        // share this helper.
        SCOPED_TRACE(line);
        Await(call);
        // A call must send exactly one request. The assertion returns from this helper alone, so
        // the helper has to return void, and it guards the front() below against an empty list.
        ASSERT_EQ(_requests.size(), 1u);
        // Emptying the list here lets the next call count from zero again. The request is copied
        // out, since the list that held it is a temporary that ends with this statement.
        const HttpRequest request = std::exchange(_requests, {}).front();
        _sent.push_back(request);
        // `headers` is a by-value copy, so adding the type here leaves the shared constants
        // unchanged.
        if (!body.empty()) headers.emplace_back("Content-Type", contentType);
        EXPECT_EQ(request.Method + " " + request.Url, line);
        EXPECT_EQ(request.Headers, headers);
        EXPECT_EQ(request.Body, body);
    }

    /// In `line` a tilde stands for the player's own address on the node.
    template <class T>
    void Game(const Task<T>& call, const std::string& line, const std::string& json = "") {
        Expect(call, ReplaceAll(line, " ~", " http://game/GameUser/self"), kNode, json,
               "application/json;charset=UTF-8");
    }

    // The calls of each part of the API, with the requests that they must send.
    void SendGateway();
    void SendAccounts();
    void SendPlayerMachinesAndMiniGames();
    void SendPetsBattlesAndAchievements();
    void SendMailEventsAndCommunity();
    void SendBundlesSettingsAndLottery();

    APIManager& api = Api();
    // Grows with each request checked by Expect. GoogleTest builds a new fixture for each test, so
    // a test that needs the requests of all groups must call all the Send methods itself.
    std::vector<HttpRequest> _sent;
};

// clang-format off
void EndpointsTest::SendGateway() {
    // The quotes belong to the raw string, so the answer is a JSON string and not bare text.
    _answers = {R"("2026-03-01T12:00:00Z")"};
    Expect(api.GetServerTimeAsync(), "GET http://gate/Gateway/time", {});
    // The version is read from the running System, so the expected line follows it when it
    // changes.
    Expect(api.ValidateClientAsync(), "GET http://gate/Gateway/client/" + World::Get<System>().AppVersion() + "/validate", kClient);
    Expect(api.GetGameServerNodesAsync(), "GET http://gate/GameServer/node/state/s1", kClient);
    Expect(api.GetGameServerNodesAsync("u 1"), "GET http://gate/GameServer/node/state/s1/user/u%201", kClient);
}

void EndpointsTest::SendAccounts() {
    const std::string device = World::Get<System>().DeviceId();
    Expect(api.RequestStateTokenAsync(AuthType::Google), "POST http://account/Auth/token/request", kClient, "deviceUid=" + device + "&type=Google");
    // A bare plus sign in an urlencoded form is read as a blank, so it has to travel as %2B for
    // the token to arrive intact.
    Expect(api.ValidateAccessTokenAsync("a+b"), "POST http://account/Auth/token/validate", kClient, "accessToken=a%2Bb");
    Expect(api.RefreshAccessTokenAsync("r"), "POST http://account/Auth/token/refresh", kClient, "refreshToken=r");
    Expect(api.SignupGuestAsync("Ann Lee"), "POST http://account/Auth/guest/signup", kClient, "stateToken=STATE&displayName=Ann%20Lee");
    Expect(api.SignUpEmail("a@b.c"), "POST http://account/Auth/email/signup", kClient, "stateToken=STATE&email=a%40b.c");
    Expect(api.ValidateEmailCode("e", "12"), "POST http://account/Auth/email/validate", kClient, "stateToken=STATE&email=e&code=12");
    // Passwords are sent as the hex MD5 digest of what was typed. Binding works on a signed-in
    // player and so goes out with the access token, unlike registering below.
    Expect(api.BindEmail("e", "abc", "ann"), "PUT http://account/Auth/email/bind", kToken, "email=e&pass=" + kAbcDigest + "&username=ann");
    Expect(api.RegisterEmail("e", "abc", "ann", "A"), "POST http://account/Auth/email/register", kClient, "stateToken=STATE&email=e&pass=" + kAbcDigest + "&username=ann&displayName=A");
    // An empty display name is replaced by the user name before sending: "ann" and "" give
    // displayName=ann. The Google registration below does the same.
    Expect(api.RegisterEmail("e", "abc", "ann", ""), "POST http://account/Auth/email/register", kClient, "stateToken=STATE&email=e&pass=" + kAbcDigest + "&username=ann&displayName=ann");
    Expect(api.LoginEmail("e", "p\u00e4ss\U0001F600"), "POST http://account/Auth/email/login", kClient, "email=e&pass=" + kFoldedDigest);
    Expect(api.ChangeEmailPass("abc", "a"), "PUT http://account/Auth/email/password/change", kToken, "oldPass=" + kAbcDigest + "&newPass=" + kADigest);
    Expect(api.ForgotEmailPass("e"), "PUT http://account/Auth/email/password/forgot", kClient, "email=e");
    Expect(api.GetEmail(), "GET http://account/Auth/email", kToken);
    Expect(api.ChangeEmail("e"), "PUT http://account/Auth/email/change", kToken, "email=e");
    Expect(api.ValidateNewEmailCode("e", "12"), "PUT http://account/Auth/email/validate/new", kToken, "email=e&code=12");
    // The slash of "s/t" is escaped, which keeps the state token within one segment of the path.
    Expect(api.GetGoogleAuthUrl("s/t"), "GET http://account/Auth/google/s%2Ft/auth", kClient);
    Expect(api.CheckGoogleAuth("st"), "PUT http://account/Auth/google/st/check", kClient);
    Expect(api.RegisterGoogleAuth("st", "ann", ""), "PUT http://account/Auth/google/st/register", kClient, "username=ann&displayName=ann");
}

void EndpointsTest::SendPlayerMachinesAndMiniGames() {
    Game(api.GetSelfAsync(), "GET ~");
    Game(api.GetResourcesAsync(), "GET ~/resource");
    Game(api.AddResourcesAsync(ItemType::Gold, 500), "PUT ~/item/Gold/quantity/500");
    // A value without a name in the enum is written as its number, here 99. The quantity keeps its
    // minus sign.
    Game(api.AddResourcesAsync(static_cast<ItemType>(99), -1500), "PUT ~/item/99/quantity/-1500");
    Game(api.AddResourcesAsync(ResourceType::Pet, 104, 1), "PUT ~/resource/Pet/key/104/quantity/1");
    // The name is escaped by its UTF-8 bytes, so "ä" gives %C3%A4. Characters with a meaning in
    // URLs are escaped, the braces of "{0}" are too, and the tilde is left alone because it is
    // unreserved.
    Game(api.ChangeDisplayNameAsync("Ann Lee/2?#{0}\u00e4~"), "PUT ~/displayName/Ann%20Lee%2F2%3F%23%7B0%7D%C3%A4~");
    Game(api.ChangeGenderAsync(GenderType::Female), "PUT ~/gender/Female");
    Game(api.RepairLifeAsync(), "PUT ~/life/repair");
    Game(api.GetGachaAsync(), "GET ~/gacha");
    Game(api.UnlockGachaAsync(3), "PUT ~/gacha/3/unlock");
    Game(api.UpgradeGachaAsync(3), "PUT ~/gacha/3/upgrade");
    Game(api.RollGachaAsync(3, 10), "PUT ~/gacha/3/roll/10");
    // The nested braces exist only in C++: the JSON is flat, with Uid beside the result's own
    // members.
    Game(api.SendPetFrenzyResultAsync({{"m"}, {"a", "b"}}), "PUT ~/minigame/petFrenzy/complete", R"({"Uid":"m","CaughtPetUids":["a","b"]})");
    Game(api.SendAttackResultAsync({{"m"}, 150}), "PUT ~/minigame/attack/complete", R"({"Uid":"m","TapProgress":150})");
    Game(api.GetSetFakeAttackStealDataAsync(), "PUT ~/minigame/fake");
    Game(api.DoMiniGameAdWatchedAsync("m"), "PUT ~/gacha/ad/m/watch");
}

void EndpointsTest::SendPetsBattlesAndAchievements() {
    Game(api.LevelPetAsync(7), "PUT ~/pet/7/level");
    Game(api.RevivePetAsync(7), "PUT ~/pet/7/revive");
    Game(api.KillPetAsync(7), "PUT ~/pet/7/kill");
    Game(api.TransmutePetAsync(7), "PUT ~/pet/7/transmute");
    Game(api.EvolvePetAsync(7), "PUT ~/pet/7/evolve");
    Game(api.CombinePetAsync(7), "PUT ~/pet/7/combine");
    Game(api.ClaimPetAlbumAsync(2), "PUT ~/pet/album/2/claim");
    // A missing Uid is written out as null instead of being left out of the object.
    Game(api.CatchPet({std::nullopt, 1, 2, 3}), "PUT ~/pet/catch", R"({"Uid":null,"UsedPetId":1,"PetId":2,"CatcherTypeId":3})");
    Game(api.CatchPetRetry("c", 2), "PUT ~/pet/catch/retry", R"({"CatchUid":"c","CatcherTypeId":2})");
    Game(api.GetUserTalent(), "GET ~/talent");
    Game(api.UnlockTalent(4), "PUT ~/talent/4/unlock");
    Game(api.LevelTalent(), "PUT ~/talent/level");
    Game(api.GetUserStage(), "GET ~/stage");
    Game(api.GenerateMonsters(5), "PUT ~/stage/5/monsters");
    Game(api.SetActiveStage(5), "PUT ~/stage/5/active");
    Game(api.GetAchievements(), "GET ~/achievement");
    Game(api.ClaimAchievement(40), "PUT ~/achievement/40");
    Game(api.ClaimAchievements({5, 9, 12}), "PUT ~/achievement/claim", "[5,9,12]");
    Game(api.FailTrials(), "PUT ~/achievement/playTrial/progress");
    Game(api.DoGenericAdWatched(), "PUT ~/achievement/watchAd/progress");
    Game(api.GetRaid(), "GET ~/raid");
    Game(api.StartRaidBattle(1, 2), "PUT ~/raid/1/level/2/start");
    Game(api.GetDailyDungeons(), "GET ~/dungeon");
    // The pet comes before the usage type in the call but after it in the URL, so the two orders
    // must not be confused: (7, 3, 1201, Ad) gives level/3/type/Ad/pet/1201.
    Game(api.CompleteDailyDungeon(7, 3, 1201, DailyDungeonUsageType::Ad), "PUT ~/dungeon/7/level/3/type/Ad/pet/1201/complete");
    Game(api.SweepDailyDungeon(7, 3, DailyDungeonUsageType::Key), "PUT ~/dungeon/7/level/3/type/Key/sweep");
    Game(api.SetLastAttempt(7, 3), "PUT ~/dungeon/7/level/3/lastattempt");
}

void EndpointsTest::SendMailEventsAndCommunity() {
    Game(api.GetMails(), "GET ~/inbox/mail");
    Game(api.ClaimMails(), "PUT ~/inbox/mail/claim");
    Game(api.ClaimMail("m1"), "PUT ~/inbox/mail/m1/claim");
    Game(api.DeleteClaimedMails(), "DELETE ~/inbox/mail/read");
    Game(api.GetUserCalendars(), "GET ~/calendar");
    Game(api.ClaimCalendar(2), "PUT ~/calendar/2/claim");
    Game(api.GetEventLeaderboardRankingsAsync(7, 0, 10), "GET ~/event/rankings/7/0/10");
    Game(api.CompleteTrailMissionsAsync({{4, 9}}), "PUT ~/trialMission/complete", R"([{"MissionId":4,"UsedPetId":9}])");
    Game(api.GetShopItemsAsync(), "GET ~/shop/item");
    Game(api.PurchaseShopItemAsync("i1"), "PUT ~/shop/item/i1/uid");
    Game(api.GetFriendsAsync(), "GET ~/friend");
    Game(api.GetPendingRequestsAsync(), "GET ~/friend/pending");
    Game(api.GetWaitingRequestsAsync(), "GET ~/friend/waiting");
    Game(api.SendRequestAsync("u"), "POST ~/friend/u");
    Game(api.ConfirmRequestAsync("r"), "PUT ~/friend/r/confirm");
    Game(api.CancelRequestAsync("r"), "DELETE ~/friend/r/cancel");
    Game(api.RejectRequestAsync("r"), "DELETE ~/friend/r/reject");
    Game(api.DeleteFriendAsync("r"), "DELETE ~/friend/r/delete");
    // This address is not below the player's own, so the line has no tilde and is compared as
    // written. Escaping the slash makes "../self" one odd player id; unescaped, it could resolve
    // to another path.
    Game(api.GetUserProfileAsync("../self"), "GET http://game/GameUser/profile/..%2Fself");
    Game(api.LikeUserAsync("u"), "POST ~/profile/u/like");
    Game(api.GetRandomPopularUsersAsync(), "GET ~/profile/popular");
    Game(api.GetRandomFriendsAsync(), "GET ~/profile/friend");
    Game(api.SetBackgroundAsync(1), "PUT ~/profile/background/1");
    Game(api.SetAvatarAsync(2), "PUT ~/profile/avatar/2");
    Game(api.SetFrameAsync(3), "PUT ~/profile/frame/3");
    // An empty list still has a body, "[]". It must be given here, because an empty string would
    // tell Expect that no body is sent.
    Game(api.SetEmblemsAsync({}), "PUT ~/profile/emblem", "[]");
    Game(api.SetShowcasesAsync({3, 1}), "PUT ~/profile/showcase", "[3,1]");
    Game(api.GetStarGlobalRankingsAsync(), "GET ~/star/ranking/global");
    Game(api.GetStarFriendRankingsAsync(), "GET ~/star/ranking/friend");
    Game(api.GetTimelineRecordsAsync(), "GET ~/timeline");
}

void EndpointsTest::SendBundlesSettingsAndLottery() {
    Game(api.PurchaseBundleAsync(301, 2), "PUT ~/bundle/301/2/purchase");
    // The picture's base64 text is sent as a JSON string, quotes included, and its plus and slash
    // need no escape there.
    Game(api.FusePetAsync(4, "iVB+/w=="), "POST ~/pet/4/fuse", R"("iVB+/w==")");
    Game(api.ClaimVipRewardsAsync({3}), "PUT ~/vip/rewards/claim", "[3]");
    // Duplicates pass through: the client neither merges nor rejects the second 8.
    Game(api.ClaimChestRewardsAsync({8, 8}), "PUT ~/chest/rewards/claim", "[8,8]");
    Game(api.GetSettingAsync("k"), "GET ~/settings/k");
    Game(api.GetSettingsAsync(), "GET ~/settings");
    Game(api.SetSettingAsync("TotalPlaytimeSeconds", "12.5"), "PUT ~/settings/key/TotalPlaytimeSeconds/value/12.5");
    // The settings keep the order in which they were given, "b" before "a", and are not sorted by
    // key.
    Game(api.SetSettingsAsync({{"b", "1"}, {"a", "2"}}), "PUT ~/settings", R"({"b":"1","a":"2"})");
    Game(api.GetLotteryEventAsync(), "GET ~/lottery/event");
    Game(api.GetLotteryLuckyBallsAsync(), "GET ~/lottery/balls");
    // Booleans appear in the path with a capital letter, as True and False.
    Game(api.RollLotteryAsync(3, true), "PUT ~/lottery/gachapon/3/useAd/True/roll");
    Game(api.RollLotteryAsync(3, false), "PUT ~/lottery/gachapon/3/useAd/False/roll");
}
// clang-format on

TEST_F(EndpointsTest, Gateway) {
    SendGateway();
}
TEST_F(EndpointsTest, Accounts) {
    SendAccounts();
}
TEST_F(EndpointsTest, PlayerMachinesAndMiniGames) {
    SendPlayerMachinesAndMiniGames();
}
TEST_F(EndpointsTest, PetsBattlesAndAchievements) {
    SendPetsBattlesAndAchievements();
}
TEST_F(EndpointsTest, MailEventsAndCommunity) {
    SendMailEventsAndCommunity();
}
TEST_F(EndpointsTest, BundlesSettingsAndLottery) {
    SendBundlesSettingsAndLottery();
}

// Checks both directions: a request that no described route takes fails, and so does an endpoint
// in kAll that no request reached. An endpoint added to kAll therefore needs a call in one of the
// Send methods.
TEST_F(EndpointsTest, EveryDescribedEndpointHasAnOperationWhoseRequestTheServerRoutesToIt) {
    SendGateway();
    SendAccounts();
    SendPlayerMachinesAndMiniGames();
    SendPetsBattlesAndAchievements();
    SendMailEventsAndCommunity();
    SendBundlesSettingsAndLottery();
    Backend::Router router;
    Backend::AddAccountRoutes(router);
    Backend::AddGameRoutes(router);

    // Operations are told apart by address, so the router has to hand back the very objects that
    // kAll points to, not copies.
    std::set<const Operation<>*> reached;
    for (const HttpRequest& request : _sent) {
        const Operation<>* described = router.DescribedOf({request.Method, request.Url});
        EXPECT_TRUE(described) << request.Method << " " << request.Url;
        reached.insert(described);
    }
    for (const Operation<>* each : Endpoints::kAll) {
        EXPECT_TRUE(reached.contains(each)) << each->Path << " is never sent";
    }
}

TEST_F(EndpointsTest, AFormTurnsMultipartAbove256Characters) {
    // The limit applies to the value and not to the whole form: with the 13 characters of
    // "refreshToken=" this body has 269, yet it stays urlencoded.
    const std::string longest(256, 'x');
    Expect(api.RefreshAccessTokenAsync(longest), "POST http://account/Auth/token/refresh", kClient,
           "refreshToken=" + longest);

    // One more character makes 257 and tips the form over. Expect cannot check this request,
    // because the boundary is not known beforehand; it is read from the header and then looked for
    // in the body. The slash stays unescaped in a multipart body.
    Await(api.RefreshAccessTokenAsync(longest + "/"));
    const std::vector<std::string> type = Split(_requests.at(0).Header("content-type").value(), "; boundary=");
    EXPECT_EQ(type.at(0), "multipart/form-data");
    EXPECT_EQ(_requests[0].Body, "--" + type.at(1) +
                                     "\r\nContent-Disposition: form-data; name=\"refreshToken\"\r\n\r\n" + longest +
                                     "/\r\n--" + type[1] + "--\r\n");
}

TEST_F(EndpointsTest, LiteralAnswersReachTheirRecords) {
    // One answer for each of the four calls below, in their order. Between them they vary what the
    // reader must accept: keys in either case, a reason by name or by number, an unknown member,
    // and nulls.
    _answers = {
        R"({"reason":"Ok","message":null,"Extra":1,"value":{"Type":4,"RewardDisplays":[{"Reward":"1:1:5","Converted":null}],
            "MiniGame":{"Uid":"g","MiniGameId":6,"StealMultipliers":[2,3,0],"CreatedAt":"2026-01-02T03:04:05.5+02:00"}}})",
        R"({"Items":{"4":9000000000,"1":2},"Pets":{}})",
        R"({"Reason":1,"Value":[{"Uid":"r","RequestState":1,"Profile":{"Uid":"u","TotalStars":12,"LastLogin":null}}]})",
        R"({"Reason":1,"Value":{"b1":{"Uid":"b1","LotteryId":2,"LuckyNumber":"0042"}}})"};

    const auto roll = Await(api.RollGachaAsync(1, 1));
    EXPECT_TRUE(roll.IsOk());
    EXPECT_FALSE(roll.GameUser);
    EXPECT_EQ(roll.Value.value().Type, GachaPullType::MiniGame);
    EXPECT_EQ(roll.Value->RewardDisplays.at(0).Reward, "1:1:5");
    // The offset is taken off on reading: 03:04:05.5 at +02:00 is 01:04:05.5 in UTC.
    EXPECT_EQ(roll.Value->MiniGame.value().CreatedAt, DateTime(2026, 1, 2, 1, 4, 5).AddSeconds(0.5));

    const SResource holdings = Await(api.GetResourcesAsync());
    // Nine billion does not fit in 32 bits, so quantities have to stay 64-bit all the way from the
    // JSON.
    EXPECT_EQ(holdings.Items, (OrderedMap<std::string, int64_t>{{"4", 9'000'000'000}, {"1", 2}}));
    // An empty object counts as present, while a member that the answer lacks stays unset.
    EXPECT_TRUE(holdings.Pets && !holdings.PetShards);

    EXPECT_EQ(Await(api.GetFriendsAsync()).Value.value().at(0).Profile.value().TotalStars, 12);
    // The lucky number is text; read as a number, "0042" would lose its leading zeros.
    EXPECT_EQ(Await(api.GetLotteryLuckyBallsAsync()).Value.value().at("b1").LuckyNumber, "0042");
}

}  // namespace
}  // namespace Zorvala
