#include <gtest/gtest.h>

#include <future>

#include "Backend/BackendTest.h"
#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala::Backend {
namespace {

using Login = ReasonResponse<UserLoginResponse>;

class AccountsTest : public BackendTest {
protected:
    template <class Answer = Login>
    Answer Post(const std::string& route, const std::string& form = {}, const std::string& bearer = kClientId) {
        const std::vector<std::string> words = Split(route, ' ');
        return FromJson<Answer>(
            server.Handle({words[0], words[1], {{"authorization", "bearer " + bearer}}, form, peer}).Body);
    }
    ReasonCode ReasonOf(const std::string& route, const std::string& form = {}, const std::string& bearer = kClientId) {
        return Post<ReasonResponse<>>(route, form, bearer).Reason;
    }
    std::string StateToken(const std::string& type) {
        return *Post<ReasonResponse<std::string>>("POST /Auth/token/request", "deviceUid=d&type=" + type).Value;
    }
    std::string Mailed() { return server.Outbox().back().Secret; }

    /// The form of a sign-up whose code has been sent.
    std::string StartSignUp() {
        const std::string form = "stateToken=" + StateToken("Email") + "&email=Ann%40example.com";
        EXPECT_EQ(ReasonOf("POST /Auth/email/signup", form), ReasonCode::Ok);
        return form;
    }
    Login Register(const std::string& form) {
        return Post("POST /Auth/email/register",
                    form + "&username=Ann&displayName=Ann+Lee&pass=" + Crypto::Md5Hex("old"));
    }
    UserLoginResponse SignUp() {
        const std::string form = StartSignUp();
        Post("POST /Auth/email/validate", form + "&code=" + Mailed());
        return Register(form).Value.value();
    }
    ReasonCode LogIn(const std::string& password) { return LogInMessage(password).Reason; }
    ReasonResponse<> LogInMessage(const std::string& password) {
        return Post<ReasonResponse<>>("POST /Auth/email/login",
                                      "email=ann@example.com&pass=" + Crypto::Md5Hex(password));
    }
    Login Refresh(const std::string& refreshToken) {
        return Post("POST /Auth/token/refresh", "refreshToken=" + refreshToken);
    }
    bool Refreshes(const std::string& refreshToken) { return Refresh(refreshToken).IsOk(); }

    /// Where the requests come from.
    std::string peer;
};

TEST_F(AccountsTest, AnAddressMustBeConfirmedAndCanBeRegisteredOnce) {
    const std::string form = StartSignUp();
    EXPECT_EQ(Register(form).Reason, ReasonCode::VerifyEmail);
    EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + Mailed()), ReasonCode::Ok);
    EXPECT_EQ(Register(form).Value->DisplayName, "Ann Lee");

    EXPECT_EQ(Register(form).Reason, ReasonCode::BadAuth);
    EXPECT_EQ(ReasonOf("POST /Auth/email/signup", "email=ann@example.com&stateToken=" + StateToken("Email")),
              ReasonCode::DuplicateEmail);
}

TEST_F(AccountsTest, CodesExpireAndAllowFewTries) {
    std::string form = StartSignUp();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=guess"), ReasonCode::InvalidEmailCode);
    }
    EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + Mailed()), ReasonCode::CodeExpired);

    form = StartSignUp();
    now = now.AddMinutes(11);
    EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + Mailed()), ReasonCode::CodeExpired);
}

TEST_F(AccountsTest, AResetLocksNobodyOutUntilItsPasswordIsUsed) {
    const Client ann(server, SignUp());
    EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=nobody@example.com"), ReasonCode::Ok);
    EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=ann@example.com"), ReasonCode::Ok);
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);
    EXPECT_TRUE(ann.Accepted("GET"));

    EXPECT_EQ(LogIn(Mailed()), ReasonCode::Ok);
    EXPECT_EQ(LogIn("old"), ReasonCode::BadAuth);
    EXPECT_EQ(ann.Send("GET").Reason, ReasonCode::BadAuth);
}

TEST_F(AccountsTest, ANewPasswordIsMailedAFewTimesAnHourAtMost) {
    SignUp();
    const size_t before = server.Outbox().size();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=ann@example.com"), ReasonCode::Ok);
    EXPECT_EQ(server.Outbox().size(), before + 3);
    EXPECT_EQ(LogIn(Mailed()), ReasonCode::Ok) << "the last letter sent holds";

    now = now.AddHours(1);
    EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=ann@example.com"), ReasonCode::Ok);
    EXPECT_EQ(server.Outbox().size(), before + 4);
}

TEST_F(AccountsTest, GuessingPasswordsSlowsTheGuesserAndNobodyElse) {
    constexpr const char* kWrong = "Wrong email or password.";
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    SignUp();
    peer = "203.0.113.9";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(LogInMessage("guess").Message, kWrong);
        now = now.AddMinutes(5);
    }
    EXPECT_EQ(LogInMessage("guess").Message, kWrong);
    EXPECT_EQ(LogInMessage("old").Message, kWait) << "no password is tried while the guesser waits";

    peer = "198.51.100.1";
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);

    peer = "203.0.113.9";
    now = now.AddSeconds(63);
    EXPECT_EQ(LogInMessage("old").Message, kWait) << "the wait has doubled to 64 seconds";
    now = now.AddSeconds(1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(LogInMessage("guess").Message, kWrong) << "the wait stays at five minutes at most";
        now = now.AddMinutes(5);
    }
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);
    EXPECT_EQ(LogIn("guess"), ReasonCode::BadAuth);
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok) << "a right password starts the count again";
}

TEST_F(AccountsTest, OthersAreServedWhileAPasswordIsChecked) {
    const std::string uid = *SignUp().UserUid;
    // Far slower than a real one, so that it is sure to be under way when the other request comes.
    const std::string slowHash = Crypto::HashPassword(Crypto::Md5Hex("old"), 600'000);
    server.Edit(uid, [&](Play& play) { play.Data.Accounts.Edit(uid).PasswordHash = slowHash; });

    std::future<ReasonCode> login = std::async(std::launch::async, [this] { return LogIn("guess"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(me.Accepted("GET"));
    EXPECT_EQ(login.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the other request waited";
    EXPECT_EQ(login.get(), ReasonCode::BadAuth);
}

TEST_F(AccountsTest, AnExpiredTokenIsRefreshedThroughEitherKindOfForm) {
    now = now.AddSeconds(Options().TokenSeconds);
    EXPECT_EQ(me.Send("GET").Reason, ReasonCode::TokenExpired);
    EXPECT_EQ(ReasonOf("POST /Auth/token/refresh", "refreshToken=" + *me.Login.AccessToken), ReasonCode::BadAuth);

    const HttpRequest multipart{"POST",
                                "/Auth/token/refresh",
                                {{"Authorization", std::string("bearer ") + kClientId},
                                 {"Content-Type", "multipart/form-data; boundary=\"b\""}},
                                "--b\r\nContent-Disposition: form-data; name=\"refreshToken\"\r\n\r\n" +
                                    *me.Login.RefreshToken + "\r\n--b--\r\n"};
    me.Login = FromJson<Login>(server.Handle(multipart).Body).Value.value();
    EXPECT_TRUE(me.Accepted("GET"));
}

TEST_F(AccountsTest, ARefreshReplacesTheRefreshTokenOnceTheDeviceHoldsTheNewOne) {
    const std::string original = *me.Login.RefreshToken;
    const Login first = Refresh(original);
    EXPECT_NE(first.Value->RefreshToken, original);
    EXPECT_TRUE(Refreshes(original)) << "the first answer may have been lost";

    const Login second = Refresh(original);
    EXPECT_TRUE(Client(server, *second.Value).Accepted("GET"));
    EXPECT_FALSE(Refreshes(original));
    EXPECT_TRUE(Refreshes(*first.Value->RefreshToken)) << "answers that crossed may be stored in either order";

    const Login third = Refresh(*second.Value->RefreshToken);
    EXPECT_TRUE(Refreshes(*third.Value->RefreshToken));
    EXPECT_FALSE(Refreshes(*second.Value->RefreshToken));
}

TEST_F(AccountsTest, ASessionLapsesWhenItIsNotRefreshedForWeeks) {
    now = now.AddSeconds(Options().TokenSeconds).AddDays(55);
    const Login kept = Refresh(*me.Login.RefreshToken);
    ASSERT_TRUE(kept.IsOk());

    now = now.AddSeconds(Options().TokenSeconds).AddDays(57);
    EXPECT_EQ(Refresh(*kept.Value->RefreshToken).Reason, ReasonCode::BadAuth);
}

TEST_F(AccountsTest, AShownAccessTokenGivesNoMoreThanItself) {
    const Login shown = Post("POST /Auth/token/validate", "accessToken=" + *me.Login.AccessToken);
    ASSERT_TRUE(shown.IsOk());
    EXPECT_TRUE(Refreshes(*me.Login.RefreshToken)) << "the owner stays signed in";

    now = now.AddSeconds(Options().TokenSeconds - 1);
    const Login refreshed = Refresh(*shown.Value->RefreshToken);
    ASSERT_TRUE(refreshed.IsOk());
    now = now.AddSeconds(1);
    EXPECT_EQ(Client(server, *refreshed.Value).Send("GET").Reason, ReasonCode::TokenExpired);
    EXPECT_FALSE(Refreshes(*refreshed.Value->RefreshToken));
}

TEST_F(AccountsTest, TheGatewaySendsClientsToItsOwnAddressWhateverTheyAskedFor) {
    const std::vector<std::pair<std::string, std::string>> headers = {
        {"Host", "attacker.example"}, {"Authorization", std::string("bearer ") + kClientId}};
    const auto answer = [&](const std::string& target) {
        return server.Handle({"GET", "http://attacker.example" + target, headers}).Body;
    };
    const auto validation =
        FromJson<ReasonResponse<ClientVerificationResponse>>(answer("/Gateway/client/1.0.0/validate"));
    EXPECT_EQ(validation.Value->AccountAPIUrl, "http://zorvala.test");
    EXPECT_EQ(validation.Value->ClientDownloadUrl, "http://zorvala.test/support");
    const auto nodes =
        FromJson<ReasonResponse<std::vector<GameServerResponse>>>(answer("/GameServer/node/state/local"));
    EXPECT_EQ(nodes.Value->at(0).ApiUrl, "http://zorvala.test");
    const auto page = FromJson<ReasonResponse<std::string>>(answer("/Auth/google/" + StateToken("Google") + "/auth"));
    EXPECT_TRUE(page.Value->starts_with("http://zorvala.test/web/signin/")) << *page.Value;
}

TEST_F(AccountsTest, MailedCodesAreKeptUnderAKeyOutsideTheDataFile) {
    const ScratchDirectory folder;
    ServerOptions options = Options();
    options.DataDir = folder.Path;
    const auto post = [](Server& to, const std::string& route, const std::string& form) {
        const std::vector<std::string> words = Split(route, ' ');
        return to.Handle({words[0], words[1], {{"authorization", std::string("bearer ") + kClientId}}, form}).Body;
    };
    std::string form = "email=ann%40example.com&stateToken=";
    {
        Server first(options);
        form +=
            *FromJson<ReasonResponse<std::string>>(post(first, "POST /Auth/token/request", "deviceUid=d&type=Email"))
                 .Value;
        EXPECT_TRUE(FromJson<ReasonResponse<>>(post(first, "POST /Auth/email/signup", form)).IsOk());
    }
    const std::string code = Split(Trim(*Files::Read(folder.Path / Server::kOutboxFileName)), ' ').back();
    std::string data;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path)) {
        if (file.path().filename().string().starts_with(Server::kDataFileName)) data += *Files::Read(file.path());
    }
    EXPECT_TRUE(Contains(data, "ann@example.com"));
    EXPECT_FALSE(Contains(data, Crypto::Sha256Hex("ann@example.com" + code)));
    const std::optional<std::string> key = Files::Read(folder.Path / Server::kSecretKeyFileName);
    ASSERT_TRUE(key);
    EXPECT_FALSE(Contains(data, *key));

    Server second(options);
    EXPECT_TRUE(FromJson<ReasonResponse<>>(post(second, "POST /Auth/email/validate", form + "&code=" + code)).IsOk())
        << "the key outlives a restart";
}

TEST_F(AccountsTest, EachKindOfRouteChecksItsOwnCredentials) {
    EXPECT_EQ(ReasonOf("GET /Gateway/client/1.0.0/validate", "", "other"), ReasonCode::InvalidXApiKey);
    EXPECT_EQ(ReasonOf("GET /Auth/email"), ReasonCode::BadAuth);
    EXPECT_EQ(ReasonOf("GET /GameUser/self"), ReasonCode::BadAuth);
    EXPECT_EQ(ReasonOf("GET /GameUser/self", "", *me.Login.AccessToken), ReasonCode::BadAuth)
        << "without the node's token";
    EXPECT_EQ(ReasonOf("POST /Auth/guest/signup", "displayName=Guest&stateToken=" + StateToken("Email")),
              ReasonCode::BadAuth);
}

TEST_F(AccountsTest, TheWebSignInNeedsItsPageAndFindsTheAccountAgain) {
    std::string state = StateToken("Google");
    EXPECT_EQ(ReasonOf("PUT /Auth/google/" + state + "/check"), ReasonCode::Failure);
    server.Handle({"POST", "/web/signin/" + state});
    EXPECT_EQ(ReasonOf("PUT /Auth/google/" + state + "/check"), ReasonCode::NoUser);
    const Login first = Post("PUT /Auth/google/" + state + "/register", "username=Webby&displayName=Webby");

    state = StateToken("Google");
    server.Handle({"POST", "/web/signin/" + state});
    EXPECT_EQ(Post("PUT /Auth/google/" + state + "/check").Value->UserUid, first.Value->UserUid);
}

TEST_F(AccountsTest, OldClientsAndMaintenanceAreTurnedAway) {
    server.SetMinVersion("1.10");
    EXPECT_EQ(ReasonOf("GET /Gateway/client/1.9.5/validate"), ReasonCode::InvalidVersion);

    server.SetMaintenance(true);
    EXPECT_TRUE(
        Post<ReasonResponse<ClientVerificationResponse>>("GET /Gateway/client/1.10.0/validate").Value->Maintenance);
    EXPECT_EQ(me.Send("GET").Reason, ReasonCode::ServerInMaintenance);
}

}  // namespace

}  // namespace Zorvala::Backend
