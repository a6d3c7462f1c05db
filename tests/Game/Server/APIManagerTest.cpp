/*
 * Checks the server calls against scripted answers: a test queues bodies, makes calls, and reads
 * back the recorded requests, the game's state, the log and the robot that covers the screen. The
 * queue is used up in order, one answer for each request, including the refreshes and follow-up
 * reads that a call makes by itself, so its order has to match theirs. When the queue is empty,
 * the usual response answers. Calls through DoServerCall bring in the retries, the robot and the
 * snapshot handling, while other tests call an endpoint directly.
 */
#include <gmock/gmock.h>

#include <random>

#include "Base/Crypto.h"
#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Layout/Layouts.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Server/DateTimeManager.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/System/System.h"
#include "Support/ApiTest.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kExpired = R"({"Reason":7})";
constexpr const char* kSignedIn =
    R"({"Reason":1,"Value":{"UserUid":"me","AccessToken":"ACCESS2","RefreshToken":"REFRESH2","DisplayName":"Ann"}})";

class APIManagerTest : public ApiTest {
protected:
    // Builds just enough screen for the robot: a view whose veil is both its blocker and its
    // canvas group, set on a canvas that is given to MainApp. The view is kept, so tests can ask
    // whether it is shown.
    APIManagerTest() {
        const auto layout =
            R"(<DelayBlockerView blocker="#veil" blockerCanvasGroup="#veil"><CanvasGroup id="veil"/></DelayBlockerView>)";
        _robot = World::Get<Layouts>().InstantiateText(layout)->GetComponent<DelayBlockerView>();
        const auto canvas = Node::Create("Canvas")->AddComponent<MainUiCanvas>();
        canvas->RobotLoaderView = _robot;
        MainApp::Instance().SetMainUiCanvas(canvas);
    }

    // Goes through DoServerCall, so the refresh, the robot and the applied snapshot are part of
    // what a test sees; the options can turn the refresh off and hold the robot back at the start.
    static Task<GameUserResponse<>> GetSelf(ServerCallOptions options = {}) {
        return Api().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }, "Test", options);
    }
    static int64_t Gold() { return ZorvalaResourceManager::Instance().GetItemQuantity(ItemType::Gold); }

    Ref<DelayBlockerView> _robot;
};

TEST_F(APIManagerTest, AnExpiredTokenIsRefreshedAndTheCallRepeatedBehindTheRobot) {
    _answers = {kExpired, kSignedIn, WithSnapshot(R"("Items":{"1":70})")};
    int updates = 0;
    int callbacks = 0;
    AccountManager::Instance().PlayerUpdatedEvt.Add([&] { ++updates; });

    const auto call = Api().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }, "Test", {},
                                         [&](const auto&) { ++callbacks; });
    // The robot is checked on each frame until the call is done, so a gap between the refused
    // call, the refresh and the repeat would fail here.
    for (; !call.IsDone(); Frames(1)) ASSERT_TRUE(_robot->IsShown());

    EXPECT_TRUE(call.Result().IsOk());
    EXPECT_FALSE(_robot->IsShown());
    ASSERT_EQ(_requests.size(), 3u);
    EXPECT_EQ(_requests[1].Body, "refreshToken=REFRESH");
    EXPECT_EQ(_requests[2].Header("Authorization"), "bearer ACCESS2");
    // The call went out twice, but the player update and the callback each happen once, for the
    // final answer.
    EXPECT_EQ(std::tuple(Gold(), updates, callbacks), std::tuple(70, 1, 1));
}

TEST_F(APIManagerTest, RepeatingStopsAfterTenRefreshes) {
    _usualResponse.Body = kExpired;
    EXPECT_EQ(Await(GetSelf({.RefreshToken = false})).Reason, ReasonCode::TokenExpired);
    EXPECT_EQ(std::exchange(_requests, {}).size(), 1u);

    const auto call = GetSelf({.ShowRobot = false});
    EXPECT_FALSE(_robot->IsShown());
    Frames(4);
    EXPECT_TRUE(_robot->IsShown());
    EXPECT_EQ(Await(call).Reason, ReasonCode::TokenExpired);
    // The first call and one repeat after each of the ten refreshes make 11. The refreshes are
    // answered with reason 7 too, and that does not cut the series short.
    EXPECT_EQ(RequestsTo("/self"), 11);
    EXPECT_EQ(RequestsTo("/refresh"), 10);
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("Reached max retries"));
    EXPECT_FALSE(_robot->IsShown());
}

TEST_F(APIManagerTest, OnlyTheBodyDecidesAndOnlyAnOkSnapshotIsApplied) {
    // The status 500 plays no part: the message is taken from the body, and because reason 2 is
    // not Ok, the 70 gold in its snapshot is left alone.
    _usualResponse = {500, R"({"Reason":2,"Message":"Busy","GameUser":{"Uid":"me","Items":{"1":70}}})"};
    EXPECT_EQ(Await(GetSelf()).Message, "Busy");
    EXPECT_EQ(Gold(), 0);

    int reports = 0;
    Api().OnJsonError.Add([&] { ++reports; });
    // The second text has good items, but its Pets is a number. Gold staying at 0 shows that the
    // whole answer has to be readable before any of it is applied.
    for (const std::string& broken : {std::string("<html>"), WithSnapshot(R"("Items":{"1":70},"Pets":7)")}) {
        _answers = {broken};
        EXPECT_THROW(Await(GetSelf()), JsonException);
    }
    EXPECT_EQ(std::tuple(Gold(), reports, _robot->IsShown()), std::tuple(0, 2, false));
}

TEST_F(APIManagerTest, WithoutAnAnswerTheReasonIsNone) {
    _answers = {"", " null "};
    EXPECT_EQ(Await(GetSelf()).Reason, ReasonCode::None);
    EXPECT_EQ(Await(GetSelf()).Reason, ReasonCode::None);

    // The two delays lie on either side of the time limit: at 3.9 seconds the usual answer still
    // counts, at 4.1 seconds the call ends without one.
    _http->Faults = [](const HttpRequest&) { return HttpFault{.DelaySeconds = 3.9f}; };
    EXPECT_EQ(Await(GetSelf()).Reason, ReasonCode::Failure);
    _http->Faults = [](const HttpRequest&) { return HttpFault{.DelaySeconds = 4.1f}; };
    EXPECT_EQ(Await(GetSelf()).Reason, ReasonCode::None);
    EXPECT_EQ(Await(Api().GetServerTimeAsync()), DateTime::MinValue());
    EXPECT_EQ(_log.TakeErrors().size(), 2u);

    _requests.clear();
    Api().Logout();
    EXPECT_EQ(Await(GetSelf()).Reason, ReasonCode::None);
    EXPECT_TRUE(_requests.empty());
}

// Callers read the value of every Ok answer, so one that came without it gets the value's empty form.
TEST_F(APIManagerTest, AnOkAnswerWithoutAValueGetsAnEmptyOneAndOnlyAnOkAnswer) {
    const auto stage = [this] {
        return Await(Api().DoServerCall([](APIManager& api) { return api.GetUserStage(); }, "Test")).Value;
    };
    _answers = {kOk, kOk, kFailure};
    ASSERT_TRUE(stage());
    const auto bought = Await(Api().DoServerCall([](APIManager& api) { return api.PurchaseShopItemAsync("a"); }));
    ASSERT_TRUE(bought.Value);
    EXPECT_TRUE(bought.Value->empty());
    EXPECT_FALSE(stage());
}

TEST_F(APIManagerTest, AChangeWhoseAnswerIsLostOrUnreadableIsFollowedByOneReadOfThePlayer) {
    const auto levelUp = [] { return Api().DoServerCall([](APIManager& api) { return api.LevelPetAsync(1); }); };
    _answers = {"", WithSnapshot(R"("Items":{"1":70})")};
    EXPECT_EQ(Await(levelUp()).Reason, ReasonCode::None);
    // The follow-up read is not part of the awaited call, so a few frames are needed for it to go
    // out and for its gold to arrive.
    Frames(3);
    EXPECT_EQ(std::tuple(Gold(), RequestsTo("/self")), std::tuple(70, 1));

    _answers = {"<html>", WithSnapshot(R"("Items":{"1":80})")};
    EXPECT_THROW(Await(levelUp()), JsonException);
    Frames(3);
    EXPECT_EQ(std::tuple(Gold(), RequestsTo("/self")), std::tuple(80, 2));

    // While nothing gets through, the read is lost as well, and it is not repeated.
    _http->Faults = [](const HttpRequest&) { return HttpFault{.DropResponse = true}; };
    _requests.clear();
    EXPECT_EQ(Await(levelUp()).Reason, ReasonCode::None);
    Frames(10);
    EXPECT_EQ(std::tuple(Gold(), RequestsTo("/self"), _requests.size()), std::tuple(80, 1, 2u));
    EXPECT_FALSE(_robot->IsShown());
    _log.TakeErrors();
}

TEST_F(APIManagerTest, AReadWhoseAnswerIsLostOrUnreadableIsNotFollowedByAnother) {
    const auto calendars = [] { return Api().DoServerCall([](APIManager& api) { return api.GetUserCalendars(); }); };
    _answers = {"", "", "<html>", WithSnapshot(R"("Items":{"1":70})")};
    EXPECT_EQ(Await(GetSelf()).Reason, ReasonCode::None);
    EXPECT_EQ(Await(calendars()).Reason, ReasonCode::None);
    EXPECT_THROW(Await(calendars()), JsonException);
    Frames(10);
    // Three reads use three answers. The fourth, with 70 gold, stays in the queue, which shows
    // that no further read went out.
    EXPECT_EQ(std::tuple(Gold(), _requests.size(), _answers.size()), std::tuple(0, 3u, 1u));
}

TEST_F(APIManagerTest, TheFirstNodeOfTheValidatedServerIsChosenFromAnyList) {
    // The uid is compared with its case, so S1 is passed over and the first of the two s1 nodes is
    // taken. Reason 2 does not keep the list from being used.
    _answers = {R"({"Reason":2,"Value":[{"ServerUid":"S1","ApiUrl":"http://a"},{"ServerUid":"s1","ApiUrl":"http://b"},
                                        {"ServerUid":"s1","ApiUrl":"http://c"}]})"};
    Await(Api().GetGameServerNodesAsync());
    Await(Api().GetGameServerNodesAsync());
    Await(Api().GetSelfAsync());
    EXPECT_EQ(_requests.back().Url, "http://b/GameUser/self");
    EXPECT_EQ(_requests.back().Header("GameServerNode"), "");

    _answers = {R"({"Reason":1,"Value":[]})"};
    Await(Api().GetGameServerNodesAsync());
    EXPECT_FALSE(Api().ActiveGameServer());
}

TEST_F(APIManagerTest, SomeEndpointsApplyTheirOwnAnswer) {
    _answers = {WithSnapshot(R"("Items":{"1":5})"), R"({"Reason":1,"Value":{"1":1500}})",
                R"({"Reason":1,"Value":{"Quests":{"1":{"P":1}}}})", kOk};
    Await(Api().KillPetAsync(1));
    EXPECT_EQ(Gold(), 5);
    // Gold becomes the 1500 of the answer, not 5 + 500 = 505: the server's total replaces the
    // local one.
    Await(Api().AddResourcesAsync(ItemType::Gold, 500));
    EXPECT_EQ(Gold(), 1500);
    Await(Api().GetAchievements());
    EXPECT_TRUE(AchievementManager::Instance().HasUnClaimedDailyTasks());
    Await(Api().BindEmail("e", "p", "u"));
    EXPECT_EQ(AccountManager::Instance().Player()->AuthType(), AuthType::Email);
}

TEST_F(APIManagerTest, TheSignInSurvivesARestartUntilLoggingOut) {
    const ScratchDirectory data;
    // A restart is a new world over the same scratch folder: what the old world held in memory is
    // gone and what was stored remains. The System for that folder is provided before connecting,
    // so that stored data is looked up there.
    const auto restart = [&] {
        _world.reset();
        _world.emplace();
        World::Provide<System>(std::make_unique<System>(data.Path));
        Connect();
    };
    restart();
    _answers = {R"({"Reason":1,"Value":"STATE2"})", kSignedIn};
    Await(Api().RequestStateTokenAsync(AuthType::Guest));
    Await(Api().SignupGuestAsync("Ann"));

    restart();
    EXPECT_EQ(Api().StateToken(), "STATE2");
    EXPECT_EQ(Api().RefreshToken(), "REFRESH2");
    EXPECT_EQ(
        World::Get<SealedPrefs>().GetString("LoginData"),
        R"({"UserUid":"me","AccessToken":"ACCESS2","RefreshToken":"REFRESH2","Username":null,"DisplayName":"Ann"})");
    Api().Logout();

    restart();
    // Logging out overwrites the stored sign-in with the text null, which the next start takes as
    // no login.
    EXPECT_EQ(World::Get<SealedPrefs>().GetString("LoginData"), "null");
    EXPECT_FALSE(Api().LoginData());
    EXPECT_EQ(Api().StateToken(), "");
}

TEST_F(APIManagerTest, NoSecretReachesTheLog) {
    // The first two answers serve the registrations, the next three the expired call, its refresh
    // and its repeat. The last is cut after 58 characters, just behind ACCESS2 and before its
    // closing quote, so the parse error comes up with a token in the text.
    _answers = {kSignedIn, kSignedIn, kExpired, kSignedIn, kOk, std::string(kSignedIn).substr(0, 58)};
    Await(Api().RegisterEmail("e", "hunter2", "ann", ""));
    Await(Api().RegisterGoogleAuth("STATE", "ann", ""));
    Await(GetSelf());
    Api().CheckGoogleAuth("STATE").Forget();
    Frames(2);
    _http->Faults = [](const HttpRequest&) { return HttpFault{.DropRequest = true}; };
    Await(Api().GetGoogleAuthUrl("STATE"));

    EXPECT_EQ(_log.Errors().size(), 2u);
    const std::string log = Join(_log.OtherLines(), "\n") + Join(_log.TakeErrors(), "\n");
    EXPECT_THAT(log, HasSubstr("DoRequest: CheckGoogleAuth [http://account/Auth/google/***/check]"));
    EXPECT_THAT(log, HasSubstr("DoRequest: GetSelfAsync [http://game/GameUser/self]"));
    for (const std::string& secret :
         Split("STATE ACCESS REFRESH NODE CLIENT hunter2 " + Crypto::Md5Hex("hunter2"), ' ')) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST_F(APIManagerTest, TheServerClockRunsOnFromItsLastReading) {
    DateTimeManager& clock = DateTimeManager::Instance();
    _answers = {R"("0001-01-01T00:00:00")", R"("2030-05-01T23:59:30Z")"};
    Await(Api().GetServerTimeAsync());
    // The year 1 reading is taken as no reading, so the server clock falls back to the device's
    // time.
    EXPECT_EQ(clock.GetServerTimestamp().ToUnixMilliseconds(), Time::UnixMilliseconds());

    Await(Api().GetServerTimeAsync());
    World::Get<Clock>().Skip(9.5);
    // 23:59:30 plus 9.5 seconds is 23:59:39.5, which leaves 20.5 seconds of the day, given below
    // as a whole 20.
    EXPECT_EQ(clock.GetServerTimestamp(), DateTime(2030, 5, 1, 23, 59, 39).AddSeconds(0.5));
    EXPECT_EQ(clock.SecondsToEndOfDay(), 20);

    // A server in another zone keeps its zone, and its day ends at its own midnight.
    const std::tuple<const char*, const char*, int> zones[] = {
        {"2030-05-01T23:59:30+08:00", "2030-05-01T23:59:40+08:00", 20},
        {"2030-05-01T00:00:10-05:00", "2030-05-01T00:00:20-05:00", 86380},
    };
    for (const auto& [reading, later, toMidnight] : zones) {
        _answers = {Format(R"("{0}")", reading)};
        Await(Api().GetServerTimeAsync());
        World::Get<Clock>().Skip(10);
        // In the second zone 20 of the day's 86400 seconds have passed, which leaves 86380;
        // counted in UTC, where it is 05:00:20, only 68380 would be left.
        EXPECT_EQ(std::tuple(clock.GetServerTimestamp().ToIso(), clock.SecondsToEndOfDay()),
                  std::tuple(later, toMidnight));
    }
}

/// A clock that moves one second on at every look, so that each reading of the server clock tells.
class SteppingClock : public Clock {
public:
    double Seconds() const override { return _looks++; }

private:
    mutable int _looks = 0;
};

TEST_F(APIManagerTest, TheTimeToMidnightIsCountedFromASecondReading) {
    World::Provide<Clock>(std::make_unique<SteppingClock>());
    DateTimeManager& clock = DateTimeManager::Instance();
    // Read at 23:59:50; midnight is taken at 23:59:51 and the time left counted from 23:59:52.
    clock.SetServerTimestamp(DateTime(2030, 5, 1, 23, 59, 50));
    // Midnight minus 23:59:52 is 8; a single reading used for both steps would have given 9.
    EXPECT_EQ(clock.SecondsToEndOfDay(), 8);
}

/// Cuts the text short, changes one byte, or puts a hostile value in the place of a number.
std::string Mutate(std::string text, std::mt19937& random) {
    const std::vector<std::string> values = {"-1",    "0",      "2147483647", "-2147483648", "9223372036854775807",
                                             "1e999", "987654", "0.5",        "null",        "true",
                                             "[]",    "{}",     "\"x\""};
    // The text must not be empty, since its size is the divisor.
    const size_t at = random() % text.size();
    if (random() % 10 == 0) return text.substr(0, at);
    if (random() % 10 == 0) return text.replace(at, 1, 1, static_cast<char>(random()));

    // About four in five calls get here. The digits are taken from the chosen spot on, so they can
    // be the tail of a number, part of a date or a quoted key: 70 hit at its 0 by -1 becomes 7-1.
    const size_t start = text.find_first_of("0123456789", at);
    if (start == std::string::npos) return text;
    return text.replace(start, text.find_first_not_of("0123456789", start) - start, values[random() % values.size()]);
}

TEST_F(APIManagerTest, AnyMutatedAnswerEndsInAnAnswerOrAParseErrorThatAppliesNothing) {
    const std::string valid =
        WithSnapshot(R"("Items":{"1":70,"4":20,"13":65},"ItemsRegens":{"4":"2026-01-06T10:05:00Z"},
        "DailyDungeonKeys":{"1":2},"PetShards":{"1":3},"PetEssences":{"1":1},"PetFusionTierTokens":{"1":1},
        "PetEvolveMaterials":{"1":1},"PetCatchers":{"1":4},"PetCatchPities":{"1":0.25},"EventMilestonePoints":{"1":90},
        "Gachas":{"1":{"Level":2,"PullCount":3}},"Pets":{"1":{"Level":2,"Stars":1,"IsAlive":true}},"TotalPetStars":40,
        "Quests":{"2":{"P":3},"5001":{"P":3}},"Events":[{"EventId":1,"CurrentMilestoneIndex":2}],"AvatarIds":[1],
        "Calendar":{"Progress":{"1":{"CurrentRewardId":2}},"NextCheckTs":"2026-01-07T00:00:00Z"},
        "Bundles":{"101:1":{"Total":0,"SEndDate":"2027-01-01T00:00:00Z"}},"Settings":{"highest_vip_level":"0","ltv":"3"},
        "Shop":{"ShopItems":[{"Uid":"a","ItemId":1,"Quantity":3}]})");
    _answers = {valid};
    // The unchanged text has to pass first, without errors, or the failures below would say
    // nothing about the mutations.
    ASSERT_TRUE(Await(GetSelf()).IsOk());
    ASSERT_THAT(_log.Errors(), testing::IsEmpty());

    int snapshots = 0;
    int parseErrors = 0;
    AccountManager::Instance().PlayerUpdatedEvt.Add([&] { ++snapshots; });
    // A fixed seed gives the same 1500 texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 1500; ++round) {
        const std::string mutated = Mutate(valid, random);
        SCOPED_TRACE(mutated);
        Frames(1);  // Lets the follow-up calls of the last snapshot pass.
        _answers = {mutated};
        const int snapshotsBefore = snapshots;
        try {
            Await(GetSelf());
        } catch (const JsonException&) {
            ++parseErrors;
            ASSERT_EQ(snapshots, snapshotsBefore);
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        _answers.clear();
    }
    Seconds(5);
    EXPECT_FALSE(_robot->IsShown());
    // Cuts alone come to about 150 of the 1500 rounds, so the two floors ask for a real mix:
    // enough texts that break the parser and enough that still apply.
    EXPECT_GT(parseErrors, 300);
    EXPECT_GT(snapshots, 300);
    _log.TakeErrors();
}

}  // namespace
}  // namespace Zorvala
