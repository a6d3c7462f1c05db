/*
 * Runs the game's client against a back end in the same process, joined by a real HTTP listener
 * and curl. The fixture points the client at the listener, and its helpers step the world until an
 * answer is there, insist on success and keep the newest player snapshot for later checks. Tests
 * either sign up through the client or start from a seasoned player made on the server, and they
 * reach into the server's state where a result would otherwise depend on chance. Many steps build
 * on the ones before them, so their order within a test matters.
 */
#include <chrono>
#include <source_location>
#include <thread>

#include "Backend/Http/Listener.h"
#include "Backend/Staging.h"
#include "Game/MainApp.h"
#include "Game/Server/APIManager.h"
#include "Platform/Http/CurlHttp.h"
#include "Schema/Tables/DMonster.h"
#include "Schema/TestDatabase.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

namespace Staging = Backend::Staging;

/// A picture of one red pixel.
constexpr const char* kRedPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC";

// Called from the initialiser of `_server`, so the tables are loaded before the server is
// constructed.
Backend::ServerOptions LoadedOptions() {
    LoadTestDatabase();
    return {.ClientId = "client", .AllowGrants = true, .PasswordIterations = 1000, .Seed = 1};
}

/// Between them, these tests call every operation of the game's client on the local back end, over real HTTP.
class LocalBackendTest : public WorldTest {
protected:
    static APIManager& Api() { return APIManager::Instance(); }

    // Steps the world until the task is done, with a short sleep between steps that leaves time
    // for the HTTP exchange. There is no time limit, so the task must come to an end.
    template <class T>
    T Wait(const Task<T>& task) {
        for (; !task.IsDone(); _world->Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return task.Result();
    }

    /// Expects Ok, takes the snapshot in, and gives the value if the answer has one.
    template <class Answer>
    auto Ok(const Task<Answer>& task, std::source_location at = std::source_location::current()) {
        const Answer answer = Wait(task);
        // Throws because GoogleTest's ASSERT macros need a void function and this one may return a
        // value. The default argument is evaluated at the call, so the message names the test's
        // own line.
        if (!answer.IsOk()) throw std::runtime_error("Line " + std::to_string(at.line()) + ": " + answer.Message);
        // Answer types without a snapshot skip this at compile time. For the others the snapshot
        // must be present in an Ok answer, as value() throws on an empty one.
        if constexpr (requires { answer.GameUser; }) Api().UpdateUserData(_user = answer.GameUser.value());
        if constexpr (requires { answer.Value; }) return answer.Value.value();
    }

    // The address and the HTTP service must be in place before the first call, which already goes
    // over the network.
    void SetUp() override {
        MainApp::AppConfig() = AppConfig{.GatewayURL = _listener.Url(), .ClientId = "client"};
        World::Provide<Http>(MakeRef<CurlHttp>());
        Ok(Api().ValidateClientAsync());
        Ok(Api().GetGameServerNodesAsync());
    }

    // The player is created on the server directly and the login data handed to the client, so no
    // sign-in call is made. Fetching the player then fills `_user`.
    void SignInSeasoned() {
        Api().SetLoginData(Backend::CreateSeasonedPlayer(_server));
        Ok(Api().GetSelfAsync());
    }
    // Changes the signed-in player on the server behind the client's back. It needs login data,
    // and `_user` shows the change only after a later answer brings a snapshot.
    void Edit(const std::function<void(Backend::Play&)>& edit) { _server.Edit(*Api().LoginData()->UserUid, edit); }
    // Sets up the outcome first and then rolls, so the roll is sure to carry a mini-game; value()
    // would throw without one.
    SMiniGame RollFor(MiniGameType type) {
        Edit([&](Backend::Play& play) { Staging::ForceMiniGame(play, type); });
        return Ok(Api().RollGachaAsync(8, 2)).MiniGame.value();
    }
    // Gives the secret of the latest mail, so it must be called after a step that sends one and
    // before another mail goes out.
    std::string Mailed() { return _server.Outbox().back().Secret; }

    Backend::Server _server{LoadedOptions()};
    // Declared after the server that it refers to, so it is built later and destroyed earlier.
    Backend::Listener _listener{_server};
    SGameUser _user;
};

TEST_F(LocalBackendTest, GuestsAndBinding) {
    EXPECT_GT(Wait(Api().GetServerTimeAsync()), DateTime(2024, 1, 1));
    Ok(Api().RequestStateTokenAsync(AuthType::Guest));
    const std::string uid = *Ok(Api().SignupGuestAsync("Guest")).UserUid;
    EXPECT_EQ(Ok(Api().GetGameServerNodesAsync(uid)).at(0).UserInfo->DisplayName, "Guest");
    Ok(Api().ValidateAccessTokenAsync(Api().AccessToken()));
    // Kept to be tried again after the loop has replaced it twice. Using it then is refused and
    // also revokes its successors, so even the newest token fails and the test has to go on with a
    // new guest.
    const std::string replaced = Api().RefreshToken();
    for (int i = 0; i < 2; ++i) {
        Ok(Api().RefreshAccessTokenAsync(Api().RefreshToken()));
        Ok(Api().GetSelfAsync());
    }
    EXPECT_EQ(Wait(Api().RefreshAccessTokenAsync(replaced)).Reason, ReasonCode::BadAuth) << "two refreshes behind";
    EXPECT_EQ(Wait(Api().RefreshAccessTokenAsync(Api().RefreshToken())).Reason, ReasonCode::BadAuth)
        << "which ends the whole line, the latest too";
    Ok(Api().RequestStateTokenAsync(AuthType::Guest));
    const std::string binder = *Ok(Api().SignupGuestAsync("Binder")).UserUid;

    Ok(Api().ChangeEmail("a+b@example.com"));
    Ok(Api().ValidateNewEmailCode("a+b@example.com", Mailed()));
    Ok(Api().BindEmail("a+b@example.com", "First!123", "Binder"));
    EXPECT_EQ(Ok(Api().GetEmail()), "a+b@example.com");
    Ok(Api().ChangeEmailPass("First!123", "Second!123"));
    // The change ends the access token that made it; the client refreshes its sign-in and goes on.
    EXPECT_EQ(Wait(Api().GetSelfAsync()).Reason, ReasonCode::TokenExpired);
    Ok(Api().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }, "Test", {.ShowRobot = false}));
    EXPECT_EQ(Ok(Api().LoginEmail("a+b@example.com", "Second!123")).UserUid, binder);
    // 300 characters are over the limit of 256 at which the client changes to a multipart form.
    EXPECT_EQ(Wait(Api().RefreshAccessTokenAsync(std::string(300, 'x'))).Reason, ReasonCode::BadAuth) << "as multipart";
}

TEST_F(LocalBackendTest, EmailAndWebSignUp) {
    Ok(Api().RequestStateTokenAsync(AuthType::Email));
    Ok(Api().SignUpEmail("ann@example.com"));
    Ok(Api().ValidateEmailCode("ann@example.com", Mailed()));
    EXPECT_EQ(Ok(Api().RegisterEmail("ann@example.com", "First!123", "Ann Lee", "")).DisplayName, "Ann Lee");
    Ok(Api().ForgotEmailPass("ann@example.com"));
    // The secret mailed for a forgotten password works as a password at once.
    Ok(Api().LoginEmail("ann@example.com", Mailed()));

    const std::string page = Ok(Api().GetGoogleAuthUrl(Ok(Api().RequestStateTokenAsync(AuthType::Google))));
    EXPECT_EQ(Wait(World::Get<Http>().Send({.Url = page})).Status, 200);
    // Stands in for the player's step in the browser. Until it is done, the check that follows has
    // no sign-in to find; afterwards it reports NoUser, as no player is registered for it yet.
    Wait(World::Get<Http>().Send({.Method = "POST", .Url = page}));
    EXPECT_EQ(Wait(Api().CheckGoogleAuth(Api().StateToken())).Reason, ReasonCode::NoUser);
    Ok(Api().RegisterGoogleAuth(Api().StateToken(), "Webby", ""));
    Ok(Api().GetSelfAsync());
    EXPECT_EQ(_user.AuthType, AuthType::Google);
}

TEST_F(LocalBackendTest, ResourcesAndSettings) {
    SignInSeasoned();
    const int64_t gold = Wait(Api().GetResourcesAsync()).Items->at("1");
    EXPECT_EQ(Ok(Api().AddResourcesAsync(ItemType::Gold, 500)).at("1"), gold + 500);
    EXPECT_EQ(Ok(Api().AddResourcesAsync(ResourceType::Pet, 904, 1)).at(0).Reward, "2:904:1");
    EXPECT_EQ(Ok(Api().ChangeDisplayNameAsync("Ann Lee")), "Ann Lee");
    Ok(Api().ChangeGenderAsync(GenderType::Female));

    // The slash, blank and question mark would break up the path if they were not escaped, so
    // reading the value back under the same key proves both ends agree.
    Ok(Api().SetSettingAsync("a/b c?", "12.5"));
    Ok(Api().SetSettingsAsync({{"session", "3"}}));
    EXPECT_EQ(Ok(Api().GetSettingAsync("a/b c?")), "12.5");
    EXPECT_EQ(Ok(Api().GetSettingsAsync()).at("session"), "3");
}

TEST_F(LocalBackendTest, MachinesAndMiniGames) {
    SignInSeasoned();
    const std::string attack = RollFor(MiniGameType::Attack).Uid;
    Ok(Api().SendAttackResultAsync({{attack}, 40}));
    Ok(Api().DoMiniGameAdWatchedAsync(attack));
    const SMiniGame frenzy = RollFor(MiniGameType::PetFrenzy);
    // The pet reported as caught has to be one that this very mini-game offered, so its Uid is
    // taken from the roll's answer.
    Ok(Api().SendPetFrenzyResultAsync({{frenzy.Uid}, {frenzy.Resources.at(0).Uid}}));
    EXPECT_EQ(RollFor(MiniGameType::Spin).Resources.size(), 2u);
    EXPECT_TRUE(RollFor(MiniGameType::Match).Resources.at(0).RewardDisplay);

    Edit([](Backend::Play& play) { Staging::SetItem(play, ItemType::GachaponShield, 0); });
    EXPECT_FALSE(Ok(Api().GetSetFakeAttackStealDataAsync()).at(0).HasShield);
    Ok(Api().RepairLifeAsync());
    // Puts the machine at level 2 for the upgrade and then removes it, so that unlocking starts it
    // afresh at level 1.
    Edit([](Backend::Play& play) { play.Me.Machines[8].Level = 2; });
    Ok(Api().UpgradeGachaAsync(8));
    Edit([](Backend::Play& play) { play.Me.Machines.erase(8); });
    Ok(Api().UnlockGachaAsync(8));
    EXPECT_EQ(Ok(Api().GetGachaAsync()).at("8").Level, 1);

    const int pool = Ok(Api().GetLotteryEventAsync()).CurrentLottery->TotalGold;
    EXPECT_GT(Ok(Api().RollLotteryAsync(1000000, true)).CurrentLottery->TotalGold, pool);
    EXPECT_FALSE(Ok(Api().GetLotteryLuckyBallsAsync()).empty());
}

TEST_F(LocalBackendTest, Pets) {
    SignInSeasoned();
    Ok(Api().KillPetAsync(3));
    Ok(Api().RevivePetAsync(3));
    Ok(Api().LevelPetAsync(3));
    Ok(Api().TransmutePetAsync(2));
    Ok(Api().EvolvePetAsync(6));
    // Transmuting pet 2 and evolving pet 6 use them up, so neither may be left in the latest
    // snapshot.
    EXPECT_FALSE(_user.Pets->contains("6") || _user.Pets->contains("2"));
    Ok(Api().CombinePetAsync(1));
    Ok(Api().ClaimPetAlbumAsync(2));

    // Grants one token of tier 2, which the fusion spends: its count is 0 afterwards.
    Edit([](Backend::Play& play) { Staging::Give(play, "15:2:1"); });
    const PetFusionData fused = Ok(Api().FusePetAsync(4, kRedPng)).Data.value();
    EXPECT_EQ(fused.GetTexture().TypeId, static_cast<int>(Element::Fire));
    EXPECT_EQ(fused.FindPart(PetFusionSlotType::HeadAcc)->Tier, 3) << "by the golden prism";
    EXPECT_EQ(_user.PetFusionTierTokens->at("2"), 0);
    EXPECT_TRUE(_user.FusionPets->contains(fused.Uid()));
}

TEST_F(LocalBackendTest, Battles) {
    SignInSeasoned();
    Ok(Api().UnlockTalent(1));
    Ok(Api().LevelTalent());
    EXPECT_EQ(Ok(Api().GetUserTalent()).at("1"), 2);

    Ok(Api().SetActiveStage(2));
    Ok(Api().GenerateMonsters(2));
    // The monsters have just been generated, so the wild pet is looked up from the first one
    // through the monster table.
    const int wildId = DMonster::GetEntityByKeyMonsterId(Ok(Api().GetUserStage()).Monsters.at(0).IMonsterId)->IPetId();
    // A retry needs a catch that failed, so the first attempt is made to fail.
    Edit([](Backend::Play& play) { Staging::ForceCatch(play, false); });
    EXPECT_EQ(Ok(Api().CatchPetRetry(Ok(Api().CatchPet({.UsedPetId = 105, .PetId = wildId})).Uid, 3)).BallRarity, 3);

    Ok(Api().CompleteTrailMissionsAsync({{112, 101}, {113, 101}}));
    Ok(Api().CompleteTrailMissionsAsync({{121, 0}}));  // Won with a fused pet.
    Ok(Api().FailTrials());
    Ok(Api().StartRaidBattle(1, 1));
    EXPECT_EQ(Ok(Api().GetRaid()).Levels.at("1"), 2);

    Ok(Api().SetLastAttempt(1, 3));
    Ok(Api().CompleteDailyDungeon(1, 3, 105, DailyDungeonUsageType::Key));
    // Sweeping comes after the level has been completed once, which is also what sets the latest
    // cleared level to 3.
    Ok(Api().SweepDailyDungeon(1, 3, DailyDungeonUsageType::Ad));
    EXPECT_EQ(Ok(Api().GetDailyDungeons()).at(0).LatestClearLevel, 3);
}

TEST_F(LocalBackendTest, ProgressionAndShops) {
    SignInSeasoned();
    Ok(Api().DoGenericAdWatched());
    Ok(Api().ClaimAchievement(9));
    Ok(Api().ClaimAchievements({1, 2}));
    EXPECT_TRUE(Ok(Api().GetAchievements()).Quests->at("2").Claimed);
    Ok(Api().GetUserCalendars());
    Ok(Api().ClaimCalendar(1));
    Ok(Api().GetEventLeaderboardRankingsAsync(1, 0, 10));

    // Claims one mail singly and the rest together, so that deleting the claimed ones leaves the
    // inbox empty.
    Ok(Api().ClaimMail(Ok(Api().GetMails()).back().Uid));
    Ok(Api().ClaimChestRewardsAsync({1001}));
    Ok(Api().ClaimMails());
    Ok(Api().DeleteClaimedMails());
    EXPECT_TRUE(Ok(Api().GetMails()).empty());

    Ok(Api().PurchaseShopItemAsync(Ok(Api().GetShopItemsAsync()).ShopItems.at(0).Uid));
    Ok(Api().PurchaseBundleAsync(301, 1));
    Ok(Api().ClaimVipRewardsAsync({0, 1}));
}

TEST_F(LocalBackendTest, Community) {
    SignInSeasoned();
    const auto waiting = Ok(Api().GetWaitingRequestsAsync());
    Ok(Api().ConfirmRequestAsync(waiting.at(0).Uid));
    Ok(Api().RejectRequestAsync(waiting.at(1).Uid));
    // Asks the player just rejected, which gives the pending list an entry to cancel.
    Ok(Api().SendRequestAsync(waiting.at(1).Profile->Uid));
    Ok(Api().CancelRequestAsync(Ok(Api().GetPendingRequestsAsync()).at(0).Uid));
    Ok(Api().DeleteFriendAsync(Ok(Api().GetFriendsAsync()).at(0).Uid));

    const SProfileBase1 popular = Ok(Api().GetRandomPopularUsersAsync()).at(0);
    EXPECT_EQ(Ok(Api().LikeUserAsync(popular.Uid)).LikeCounts, popular.LikeCounts + 1);
    EXPECT_TRUE(Ok(Api().GetUserProfileAsync(popular.Uid)).Liked);
    Ok(Api().GetRandomFriendsAsync());
    Ok(Api().SetBackgroundAsync(2));
    Ok(Api().SetAvatarAsync(101));
    Ok(Api().SetFrameAsync(0));
    Ok(Api().SetEmblemsAsync({}));
    EXPECT_EQ(Ok(Api().SetShowcasesAsync({102, 101})).Showcases, (std::vector{102, 101}));

    EXPECT_EQ(Ok(Api().GetStarGlobalRankingsAsync()).size(), 41u);
    // One friend was gained and one deleted above, so changing those steps can shift this count.
    EXPECT_EQ(Ok(Api().GetStarFriendRankingsAsync()).size(), 7u);
    Ok(Api().GetTimelineRecordsAsync());
}

}  // namespace

}  // namespace Zorvala
