#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <set>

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
    ReasonCode SignInAt(const std::string& address, const std::string& digest) {
        return ReasonOf("POST /Auth/email/login", "email=" + address + "&pass=" + digest);
    }
    ReasonResponse<> LogInMessage(const std::string& password) {
        return Post<ReasonResponse<>>("POST /Auth/email/login",
                                      "email=ann@example.com&pass=" + Crypto::Md5Hex(password));
    }
    Login Refresh(const std::string& refreshToken) {
        return Post("POST /Auth/token/refresh", "refreshToken=" + refreshToken);
    }
    bool Refreshes(const std::string& refreshToken) { return Refresh(refreshToken).IsOk(); }
    /// Refreshes the device's sign-in, as it does once its access token has ended.
    void GoOn(Client& device) { device.Login = Refresh(*device.Login.RefreshToken).Value.value(); }

    /// Moves the account of the access token to `address`, as its holder can with the code mailed there.
    void MoveAddress(const std::string& accessToken, const std::string& address) {
        EXPECT_EQ(ReasonOf("PUT /Auth/email/change", "email=" + address, accessToken), ReasonCode::Ok);
        EXPECT_EQ(ReasonOf("PUT /Auth/email/validate/new", "email=" + address + "&code=" + Mailed(), accessToken),
                  ReasonCode::Ok);
    }
    /// Binds the address whose code the device has confirmed, with `password`: a guest's binding, or the move of an
    /// account that has a password, which asks for that password.
    ReasonCode Bind(const std::string& accessToken, const std::string& address, const std::string& password) {
        return ReasonOf("PUT /Auth/email/bind", "email=" + address + "&username=Eve&pass=" + Crypto::Md5Hex(password),
                        accessToken);
    }
    std::string AddressOf(const std::string& accessToken) {
        return Post<ReasonResponse<std::string>>("GET /Auth/email", "", accessToken).Value.value_or("");
    }
    /// The latest code or password mailed to `address`.
    std::string MailedTo(const std::string& address) {
        const auto& outbox = server.Outbox();
        const auto letter = std::ranges::find(outbox.rbegin(), outbox.rend(), address, &Letter::To);
        return letter == outbox.rend() ? std::string() : letter->Secret;
    }
    /// The digest of a new password that is mailed to `address`.
    std::string MailedPassword(const std::string& address) {
        EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=" + address), ReasonCode::Ok);
        return Crypto::Md5Hex(Mailed());
    }
    ReasonCode ChangePassword(const std::string& accessToken, const std::string& oldDigest,
                              const std::string& newPassword) {
        return ReasonOf("PUT /Auth/email/password/change",
                        "oldPass=" + oldDigest + "&newPass=" + Crypto::Md5Hex(newPassword), accessToken);
    }

    /// How many of ten codes for new addresses that the holder of the access token asks for are sent.
    int CodesSent(const std::string& accessToken) {
        int sent = 0;
        for (int i = 0; i < 10; ++i) {
            sent += ReasonOf("PUT /Auth/email/change", "email=eve" + std::to_string(i) + "@example.com", accessToken) ==
                    ReasonCode::Ok;
        }
        return sent;
    }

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

TEST_F(AccountsTest, GuessesSpreadOverManyAddressesAreSlowedForTheWholeAccount) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    const Client ann(server, SignUp());
    peer = "198.51.100.1";
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);

    int tried = 0;
    for (int round = 0; round < 5; ++round) {
        for (int host = 0; host < 40; ++host) {
            peer = "203.0.113." + std::to_string(host);
            if (LogInMessage("guess").Message != kWait) ++tried;
        }
    }
    EXPECT_EQ(tried, 20);
    peer = "192.0.2.1";
    EXPECT_EQ(LogInMessage("old").Message, kWait) << "an address that never signed in waits as well";
    peer = "198.51.100.1";
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok) << "the owner's address is let in";
    EXPECT_TRUE(Refreshes(*ann.Login.RefreshToken)) << "a signed-in device is not asked for the password";

    now = now.AddSeconds(1);
    peer = "192.0.2.1";
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok) << "the wait is short at first";
}

TEST_F(AccountsTest, GuessesWithOneAccessTokenFromManyAddressesAreSlowedForItsDevice) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    const Client ann(server, SignUp());
    const std::string leaked = *ann.Login.AccessToken;
    int tried = 0;
    for (int round = 0; round < 5; ++round) {
        for (int host = 0; host < 40; ++host) {
            peer = "203.0.113." + std::to_string(host);
            const auto answer = Post<ReasonResponse<>>(
                "PUT /Auth/email/password/change",
                "oldPass=" + Crypto::Md5Hex("guess") + "&newPass=" + Crypto::Md5Hex("eve"), leaked);
            if (answer.Message != kWait) ++tried;
        }
    }
    EXPECT_EQ(tried, 5);
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok) << "a sign-in with the password is not held up by the device's guesses";

    now = now.AddSeconds(1);
    EXPECT_EQ(ChangePassword(leaked, Crypto::Md5Hex("old"), "new"), ReasonCode::Ok);
}

// The move of an account that has a password asks for that password, which binding's last step carries.
TEST_F(AccountsTest, AnAccessTokenAloneCannotMoveTheAddressOfAnAccountWithAPassword) {
    const Client ann(server, SignUp());
    const std::string leaked = *ann.Login.AccessToken;
    const Login shown = Post("POST /Auth/token/validate", "accessToken=" + leaked);
    ASSERT_TRUE(shown.IsOk());
    now = now.AddMinutes(1);
    for (const std::string& copy : {leaked, *shown.Value->AccessToken}) {
        MoveAddress(copy, "eve@example.com");
        EXPECT_EQ(AddressOf(copy), "ann@example.com") << "a confirmed code does not move it";
        EXPECT_EQ(Bind(copy, "eve@example.com", "guess"), ReasonCode::BadAuth);
        EXPECT_EQ(AddressOf(copy), "ann@example.com");
    }
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);

    MoveAddress(leaked, "ann@example.org");
    EXPECT_EQ(Bind(leaked, "ann@example.org", "old"), ReasonCode::Ok);
    EXPECT_EQ(AddressOf(leaked), "ann@example.org");
    EXPECT_EQ(server.Outbox().back().To, "ann@example.com") << "the old address is told";
    EXPECT_EQ(
        Post<ReasonResponse<>>("POST /Auth/email/login", "email=ann@example.org&pass=" + Crypto::Md5Hex("old")).Reason,
        ReasonCode::Ok);
}

// The owner's device changes its password, or takes its account back, with the very access token that was copied:
// of what was handed out before, only its refresh token goes on working.
TEST_F(AccountsTest, APasswordChangeOrATakeBackEndsCopiesOfTheTokenInUse) {
    const auto remedy = [&](Client& device, const std::function<void(const std::string& copy)>& act) {
        const std::string copy = *device.Login.AccessToken;
        const Login shown = Post("POST /Auth/token/validate", "accessToken=" + copy);
        ASSERT_TRUE(shown.IsOk());
        const Login refreshed = Refresh(*shown.Value->RefreshToken);
        ASSERT_TRUE(refreshed.IsOk());
        act(*refreshed.Value->AccessToken);

        EXPECT_NE(ReasonOf("GET /Auth/email", "", copy), ReasonCode::Ok);
        EXPECT_NE(ReasonOf("GET /Auth/email", "", *shown.Value->AccessToken), ReasonCode::Ok);
        EXPECT_NE(ReasonOf("GET /Auth/email", "", *refreshed.Value->AccessToken), ReasonCode::Ok);
        EXPECT_FALSE(Refreshes(*shown.Value->RefreshToken));
        EXPECT_FALSE(Refreshes(*refreshed.Value->RefreshToken));
        const Login next = Refresh(*device.Login.RefreshToken);
        ASSERT_TRUE(next.IsOk()) << "the device goes on";
        device.Login = *next.Value;
        EXPECT_TRUE(device.Accepted("GET"));
    };
    {
        SCOPED_TRACE("a password change");
        Client ann(server, SignUp());
        remedy(ann, [&](const std::string&) {
            EXPECT_EQ(ChangePassword(*ann.Login.AccessToken, Crypto::Md5Hex("old"), "new"), ReasonCode::Ok);
        });
    }
    {
        SCOPED_TRACE("a guest's take-back");
        now = now.AddMinutes(1);
        remedy(me, [&](const std::string& copy) {
            MoveAddress(copy, "eve@example.com");
            EXPECT_EQ(Bind(copy, "eve@example.com", "eve"), ReasonCode::Ok);
            EXPECT_EQ(SignInAt("eve@example.com", Crypto::Md5Hex("eve")), ReasonCode::Ok);
            MoveAddress(*me.Login.AccessToken, "owner@example.com");
        });
    }
}

// Whoever bound a guest's account with a copy of its access token asks for codes without end from a device signed in
// with the password bound; the guest's device still takes the account back.
TEST_F(AccountsTest, CodesAskedForWithoutEndCannotKeepAGuestFromTakingItsAccountBack) {
    const std::string leaked = *me.Login.AccessToken;
    now = now.AddMinutes(1);
    MoveAddress(leaked, "eve@example.com");
    EXPECT_EQ(Bind(leaked, "eve@example.com", "eve"), ReasonCode::Ok);
    const Login eve = Post("POST /Auth/email/login", "email=eve@example.com&pass=" + Crypto::Md5Hex("eve"));
    ASSERT_TRUE(eve.IsOk());

    int asked = 0;
    const auto askFromEve = [&] {
        const std::string address = "email=eve" + std::to_string(++asked) + "@example.com";
        now = now.AddSeconds(0.3);
        return ReasonOf("PUT /Auth/email/change", address, *eve.Value->AccessToken) == ReasonCode::Ok;
    };
    const size_t lettersBefore = server.Outbox().size();
    int answered = 0;
    for (int i = 0; i < 50; ++i) answered += askFromEve() ? 1 : 0;
    EXPECT_LE(answered, 10) << "an account is sent a few codes an hour";
    EXPECT_EQ(server.Outbox().size(), lettersBefore + answered);

    EXPECT_EQ(ReasonOf("PUT /Auth/email/change", "email=owner@example.com", *me.Login.AccessToken), ReasonCode::Ok);
    askFromEve();
    now = now.AddSeconds(3);
    EXPECT_EQ(ReasonOf("PUT /Auth/email/validate/new", "email=owner@example.com&code=" + MailedTo("owner@example.com"),
                       *me.Login.AccessToken),
              ReasonCode::Ok);
    EXPECT_FALSE(Refreshes(*eve.Value->RefreshToken));
    EXPECT_EQ(
        Post<ReasonResponse<>>("POST /Auth/email/login", "email=eve@example.com&pass=" + Crypto::Md5Hex("eve")).Reason,
        ReasonCode::BadAuth);
    EXPECT_FALSE(me.Accepted("GET")) << "the take-back ends the device's access tokens";
    GoOn(me);
    EXPECT_EQ(AddressOf(*me.Login.AccessToken), "owner@example.com");
}

// A copy of an access token that the device has since refreshed away is a copy, not the device: its code requests and
// wrong passwords count with those of the other copies.
TEST_F(AccountsTest, ACopyOfATokenRefreshedSinceHoldsUpNeitherTheTakeBackNorThePassword) {
    {
        SCOPED_TRACE("a guest's take-back");
        const std::string leaked = *me.Login.AccessToken;
        now = now.AddMinutes(1);
        MoveAddress(leaked, "eve@example.com");
        EXPECT_EQ(Bind(leaked, "eve@example.com", "eve"), ReasonCode::Ok);
        EXPECT_EQ(SignInAt("eve@example.com", Crypto::Md5Hex("eve")), ReasonCode::Ok);
        GoOn(me);
        for (int i = 0; i < 10; ++i)
            ReasonOf("PUT /Auth/email/change", "email=eve" + std::to_string(i) + "@example.com", leaked);
        MoveAddress(*me.Login.AccessToken, "owner@example.com");
        GoOn(me);
        EXPECT_EQ(AddressOf(*me.Login.AccessToken), "owner@example.com");
    }
    {
        SCOPED_TRACE("a password change");
        Client ann(server, SignUp());
        const std::string leaked = *ann.Login.AccessToken;
        GoOn(ann);
        for (int i = 0; i < 10; ++i) ChangePassword(leaked, Crypto::Md5Hex("guess"), "eve");
        EXPECT_EQ(ChangePassword(*ann.Login.AccessToken, Crypto::Md5Hex("old"), "new"), ReasonCode::Ok);
    }
}

// A copy of the device's latest access token acts as the device until the device refreshes; once it has, what was done
// with that token before counts as a copy's too: it holds up neither the device's take-back nor its right password,
// and the copy, which holds an older token now, goes on with what it used up.
TEST_F(AccountsTest, WhatACopyDidBeforeTheDeviceRefreshedCountsAsACopysOnceItHas) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    {
        SCOPED_TRACE("a guest's take-back");
        const std::string leaked = *me.Login.AccessToken;
        now = now.AddMinutes(1);
        MoveAddress(leaked, "eve@example.com");
        EXPECT_EQ(Bind(leaked, "eve@example.com", "eve"), ReasonCode::Ok);
        EXPECT_EQ(SignInAt("eve@example.com", Crypto::Md5Hex("eve")), ReasonCode::Ok);
        EXPECT_EQ(CodesSent(leaked), 4) << "as the device";
        GoOn(me);
        MoveAddress(*me.Login.AccessToken, "owner@example.com");
        GoOn(me);
        EXPECT_EQ(AddressOf(*me.Login.AccessToken), "owner@example.com");
        EXPECT_EQ(CodesSent(leaked), 0);
    }
    {
        SCOPED_TRACE("a password change");
        Client ann(server, SignUp());
        const std::string leaked = *ann.Login.AccessToken;
        for (int i = 0; i < 10; ++i) ChangePassword(leaked, Crypto::Md5Hex("guess"), "eve");
        GoOn(ann);
        EXPECT_EQ(
            Post<ReasonResponse<>>("PUT /Auth/email/password/change",
                                   "oldPass=" + Crypto::Md5Hex("guess") + "&newPass=" + Crypto::Md5Hex("eve"), leaked)
                .Message,
            kWait)
            << "the copy waits";
        EXPECT_EQ(ChangePassword(*ann.Login.AccessToken, Crypto::Md5Hex("old"), "new"), ReasonCode::Ok);
    }
}

// The device's own count of codes starts again once it has refreshed, but refreshing again and again gets it no more
// than a few in an hour.
TEST_F(AccountsTest, ADeviceThatRefreshesAgainAndAgainIsSentAFewCodesAnHour) {
    now = now.AddMinutes(1);
    MoveAddress(*me.Login.AccessToken, "ann@example.com");
    EXPECT_EQ(Bind(*me.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    EXPECT_EQ(SignInAt("ann@example.com", Crypto::Md5Hex("old")), ReasonCode::Ok);
    int sent = 0;
    for (int refresh = 0; refresh < 4; ++refresh) {
        GoOn(me);
        sent += CodesSent(*me.Login.AccessToken);
    }
    EXPECT_EQ(sent, 14) << "fifteen with the code for the address bound";
}

// A guest that bound its own address has a password: a copy of its access token, which acts as its device, does not
// move the address without that password, nor end it.
TEST_F(AccountsTest, AGuestThatBoundItsAddressKeepsItsPasswordAgainstACopyOfItsToken) {
    now = now.AddMinutes(1);
    MoveAddress(*me.Login.AccessToken, "ann@example.com");
    EXPECT_EQ(Bind(*me.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    const std::string copy = *me.Login.AccessToken;
    now = now.AddMinutes(1);
    MoveAddress(copy, "eve@example.com");
    EXPECT_EQ(AddressOf(copy), "ann@example.com");
    EXPECT_EQ(Bind(copy, "eve@example.com", "guess"), ReasonCode::BadAuth);
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);
    EXPECT_TRUE(me.Accepted("GET"));
}

TEST_F(AccountsTest, AnAccessTokenAloneCannotTakeAGuestAway) {
    const std::string token = *me.Login.AccessToken;
    now = now.AddMinutes(1);
    MoveAddress(token, "eve@example.com");
    EXPECT_EQ(Bind(token, "eve@example.com", "eve"), ReasonCode::Ok);
    Login eve = Post("POST /Auth/email/login", "email=eve@example.com&pass=" + Crypto::Md5Hex("eve"));
    ASSERT_TRUE(eve.IsOk());
    EXPECT_EQ(ChangePassword(*eve.Value->AccessToken, Crypto::Md5Hex("eve"), "eve2"), ReasonCode::Ok);
    eve = Refresh(*eve.Value->RefreshToken);
    ASSERT_TRUE(eve.IsOk());
    EXPECT_EQ(ChangePassword(*eve.Value->AccessToken, Crypto::Md5Hex("eve2"), "eve3"), ReasonCode::Ok);

    EXPECT_TRUE(me.Accepted("GET"));
    GoOn(me);

    // The guest's device takes the account to its owner's address; the password bound by the token's holder ends.
    MoveAddress(*me.Login.AccessToken, "ann@example.com");
    EXPECT_EQ(LogIn("eve3"), ReasonCode::BadAuth);
    EXPECT_FALSE(Refreshes(*eve.Value->RefreshToken));
    GoOn(me);
    EXPECT_EQ(ChangePassword(*me.Login.AccessToken, MailedPassword("ann@example.com"), "new"), ReasonCode::Ok);
    EXPECT_EQ(LogIn("new"), ReasonCode::Ok);

    // A move asks for that password now, a copy of the device's token does not move the address without it.
    GoOn(me);
    const std::string copy = *me.Login.AccessToken;
    MoveAddress(copy, "ann@example.org");
    EXPECT_EQ(AddressOf(copy), "ann@example.com");
    EXPECT_EQ(Bind(copy, "ann@example.org", "guess"), ReasonCode::BadAuth);
    EXPECT_EQ(Bind(copy, "ann@example.org", "new"), ReasonCode::Ok);
    EXPECT_EQ(
        Post<ReasonResponse<>>("POST /Auth/email/login", "email=ann@example.org&pass=" + Crypto::Md5Hex("new")).Reason,
        ReasonCode::Ok);
    GoOn(me);
    EXPECT_TRUE(me.Accepted("GET"));
}

// A copied access token shown to the validation gets a session of its own, which must be no stronger than the token.
TEST_F(AccountsTest, AValidatedCopyOfAGuestsAccessTokenCannotTakeTheAccount) {
    now = now.AddMinutes(1);
    const Login copy = Post("POST /Auth/token/validate", "accessToken=" + *me.Login.AccessToken);
    ASSERT_TRUE(copy.IsOk());
    const std::string copied = *copy.Value->AccessToken;
    now = now.AddMinutes(1);
    MoveAddress(copied, "eve@example.com");
    EXPECT_EQ(Bind(copied, "eve@example.com", "eve"), ReasonCode::Ok);
    EXPECT_EQ(ChangePassword(copied, MailedPassword("eve@example.com"), "eve2"), ReasonCode::BadAuth)
        << "a password mailed to the address bound does not stand in for the one bound";
    EXPECT_EQ(ChangePassword(copied, Crypto::Md5Hex("eve"), "eve2"), ReasonCode::Ok);
    EXPECT_FALSE(Refreshes(*copy.Value->RefreshToken)) << "the change ends the device's tokens and their copies";
    EXPECT_EQ(SignInAt("eve@example.com", Crypto::Md5Hex("eve2")), ReasonCode::Ok) << "to keep the account";

    GoOn(me);
    MoveAddress(*me.Login.AccessToken, "ann@example.com");
    EXPECT_EQ(LogIn("eve2"), ReasonCode::BadAuth);
    EXPECT_NE(ReasonOf("GET /Auth/email", "", copied), ReasonCode::Ok);
    GoOn(me);
    EXPECT_EQ(ChangePassword(*me.Login.AccessToken, MailedPassword("ann@example.com"), "new"), ReasonCode::Ok);
    EXPECT_EQ(LogIn("new"), ReasonCode::Ok);
    GoOn(me);
    EXPECT_TRUE(me.Accepted("GET"));
}

// A device signed in since the address moved that moves it again must not make itself one signed in before the move.
// Whoever moved the address may know the password and hold a device of their own. The owner's way back is the letter
// to the old address, whose password the game's e-mail sign-in takes, however often the address has moved on since.
TEST_F(AccountsTest, TheLetterToTheOldAddressBringsTheAccountBack) {
    const auto logIn = [&](const std::string& address, const std::string& password) {
        return Post("POST /Auth/email/login", "email=" + address + "&pass=" + Crypto::Md5Hex(password));
    };
    const Client ann(server, SignUp());
    const Login eve = logIn("ann@example.com", "old");
    ASSERT_TRUE(eve.IsOk());
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "eve@example.com");
    ASSERT_EQ(Bind(*eve.Value->AccessToken, "eve@example.com", "old"), ReasonCode::Ok);
    const Letter letter = server.Outbox().back();
    EXPECT_EQ(letter.To, "ann@example.com");
    EXPECT_TRUE(Contains(letter.Subject, "moved to eve@example.com") &&
                Contains(letter.Subject, "sign in to the game with this address and the password below"))
        << letter.Subject;
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "mallory@example.com");
    ASSERT_EQ(Bind(*eve.Value->AccessToken, "mallory@example.com", "old"), ReasonCode::Ok);
    const std::string toEve = MailedTo("eve@example.com");

    EXPECT_EQ(logIn("ann@example.com", "old").Reason, ReasonCode::BadAuth);
    EXPECT_EQ(logIn("ann@example.com", toEve).Reason, ReasonCode::BadAuth);
    const Login back = logIn("ann@example.com", letter.Secret);
    ASSERT_TRUE(back.IsOk()) << back.Message;
    EXPECT_EQ(AddressOf(*back.Value->AccessToken), "ann@example.com");
    EXPECT_FALSE(Refreshes(*eve.Value->RefreshToken)) << "every other device is signed out";
    EXPECT_EQ(ann.Send("GET").Reason, ReasonCode::BadAuth);
    EXPECT_EQ(logIn("mallory@example.com", "old").Reason, ReasonCode::BadAuth);
    EXPECT_EQ(logIn("eve@example.com", toEve).Reason, ReasonCode::BadAuth) << "the moves since are forgotten";
    EXPECT_EQ(ChangePassword(*back.Value->AccessToken, Crypto::Md5Hex(letter.Secret), "new"), ReasonCode::Ok);
    EXPECT_EQ(LogIn("new"), ReasonCode::Ok);

    // Only for a week.
    const Login again = logIn("ann@example.com", "new");
    MoveAddress(*again.Value->AccessToken, "eve@example.com");
    ASSERT_EQ(Bind(*again.Value->AccessToken, "eve@example.com", "new"), ReasonCode::Ok);
    now = now.AddDays(7);
    EXPECT_EQ(logIn("ann@example.com", MailedTo("ann@example.com")).Reason, ReasonCode::BadAuth);
}

// Wrong passwords given with an old address from addresses where the owner never signed in do not hold up the way back
// from one where he did.
TEST_F(AccountsTest, GuessesAtAWayBackFromElsewhereHoldUpNotTheOwner) {
    peer = "203.0.113.9";
    const Client ann(server, SignUp());
    peer = "198.51.100.1";
    const Login eve = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old"));
    ASSERT_TRUE(eve.IsOk());
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "eve@example.com");
    ASSERT_EQ(Bind(*eve.Value->AccessToken, "eve@example.com", "old"), ReasonCode::Ok);
    const std::string wayBack = MailedTo("ann@example.com");
    for (int host = 0; host < 20; ++host) {
        peer = "192.0.2." + std::to_string(host);
        now = now.AddSeconds(1);
        SignInAt("ann@example.com", Crypto::Md5Hex("guess"));
    }
    peer = "203.0.113.9";
    EXPECT_EQ(SignInAt("ann@example.com", Crypto::Md5Hex(wayBack)), ReasonCode::Ok);
}

// A thief who signs in with the owner's password from eight addresses pushes the owner's out of those remembered, then
// moves the address and guesses at its way back from a ninth each time his wait runs out: the owner still gets in.
TEST_F(AccountsTest, GuessesAtAWayBackHoldUpNotTheOwnerWhereverHeSignedInBefore) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    peer = "203.0.113.9";
    const Client ann(server, SignUp());
    Login eve;
    for (int host = 0; host < 8; ++host) {
        peer = "198.51.100." + std::to_string(host);
        eve = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old"));
        ASSERT_TRUE(eve.IsOk());
    }
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "eve@example.com");
    ASSERT_EQ(Bind(*eve.Value->AccessToken, "eve@example.com", "old"), ReasonCode::Ok);
    const std::string wayBack = MailedTo("ann@example.com");
    ASSERT_EQ(ChangePassword(*eve.Value->AccessToken, Crypto::Md5Hex("old"), "eve"), ReasonCode::Ok);

    peer = "192.0.2.1";
    int waited = 0;
    for (int guess = 0; guess < 12; ++guess) {
        while (LogInMessage("guess").Message == kWait) {
            now = now.AddSeconds(1);
            ++waited;
        }
    }
    EXPECT_GT(waited, 60) << "the guesser waits";
    peer = "203.0.113.9";
    const Login back = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex(wayBack));
    ASSERT_TRUE(back.IsOk()) << back.Message;
    EXPECT_EQ(AddressOf(*back.Value->AccessToken), "ann@example.com");
}

TEST_F(AccountsTest, AnAddressMovedAgainBySomeoneWhoTookItStillGoesBackToTheOwner) {
    const std::string leaked = *me.Login.AccessToken;
    now = now.AddMinutes(1);
    MoveAddress(leaked, "eve@example.com");
    EXPECT_EQ(Bind(leaked, "eve@example.com", "eve"), ReasonCode::Ok);
    const Login eve = Post("POST /Auth/email/login", "email=eve@example.com&pass=" + Crypto::Md5Hex("eve"));
    ASSERT_TRUE(eve.IsOk());
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "eve@example.org");
    EXPECT_EQ(Bind(*eve.Value->AccessToken, "eve@example.org", "eve"), ReasonCode::Ok);
    EXPECT_EQ(AddressOf(*eve.Value->AccessToken), "eve@example.org");

    const std::string evesWayBack = MailedTo("eve@example.com");

    now = now.AddMinutes(1);
    MoveAddress(*me.Login.AccessToken, "ann@example.com");
    EXPECT_EQ(LogIn("eve"), ReasonCode::BadAuth);
    EXPECT_FALSE(Refreshes(*eve.Value->RefreshToken));
    GoOn(me);
    EXPECT_EQ(AddressOf(*me.Login.AccessToken), "ann@example.com");
    // Neither address that the take-back undoes has a way back.
    const Letter told = server.Outbox().back();
    EXPECT_TRUE(told.To == "eve@example.org" && !Contains(told.Subject, "password")) << "no way back: " << told.Subject;
    EXPECT_EQ(Post("POST /Auth/email/login", "email=eve@example.com&pass=" + Crypto::Md5Hex(evesWayBack)).Reason,
              ReasonCode::BadAuth);
}

// Whoever bound a guest with a copy of its token and moves the address on with the copy is not left a way back to the
// address that he bound: it would sign out the guest's device.
TEST_F(AccountsTest, ACopyThatBoundAGuestGetsNoWayBackThatSignsOutItsDevice) {
    const std::string leaked = *me.Login.AccessToken;
    now = now.AddMinutes(1);
    MoveAddress(leaked, "eve@example.com");
    EXPECT_EQ(Bind(leaked, "eve@example.com", "eve"), ReasonCode::Ok);
    now = now.AddMinutes(1);
    MoveAddress(leaked, "eve@example.org");
    EXPECT_EQ(Bind(leaked, "eve@example.org", "eve"), ReasonCode::Ok);
    EXPECT_EQ(SignInAt("eve@example.com", Crypto::Md5Hex(MailedTo("eve@example.com"))), ReasonCode::BadAuth);
    EXPECT_TRUE(me.Accepted("GET"));
}

// Copies of copies stand for the device whose token was shown first, and end with that token.
TEST_F(AccountsTest, ValidatedCopiesOfValidatedTokensEndWithTheFirstToken) {
    Client ann(server, SignUp());
    now = now.AddMinutes(1);
    const Login first = Post("POST /Auth/token/validate", "accessToken=" + *ann.Login.AccessToken);
    ASSERT_TRUE(first.IsOk());
    const Login second = Post("POST /Auth/token/validate", "accessToken=" + *first.Value->AccessToken);
    ASSERT_TRUE(second.IsOk());
    const Login third = Refresh(*second.Value->RefreshToken);
    ASSERT_TRUE(third.IsOk());
    // A copy whose holder knows the password changes it, and ends with the device's tokens, as the others do; the
    // device that they stand for goes on.
    EXPECT_EQ(ChangePassword(*third.Value->AccessToken, Crypto::Md5Hex("old"), "eve"), ReasonCode::Ok);
    EXPECT_FALSE(Refreshes(*third.Value->RefreshToken));
    EXPECT_FALSE(Refreshes(*first.Value->RefreshToken));
    EXPECT_NE(ReasonOf("GET /Auth/email", "", *third.Value->AccessToken), ReasonCode::Ok);
    EXPECT_NE(Post("POST /Auth/token/validate", "accessToken=" + *third.Value->AccessToken).Reason, ReasonCode::Ok);
    GoOn(ann);
    EXPECT_TRUE(ann.Accepted("GET"));
    EXPECT_EQ(ChangePassword(*ann.Login.AccessToken, Crypto::Md5Hex("eve"), "new"), ReasonCode::Ok);
}

TEST_F(AccountsTest, GuessesThroughCopiesOfATokenCountTogetherAndHoldUpNotItsDevice) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    const Client ann(server, SignUp());
    std::string token = *ann.Login.AccessToken;
    int tried = 0;
    for (int round = 0; round < 40; ++round) {
        token = *Post("POST /Auth/token/validate", "accessToken=" + token).Value->AccessToken;
        const auto answer =
            Post<ReasonResponse<>>("PUT /Auth/email/password/change",
                                   "oldPass=" + Crypto::Md5Hex("guess") + "&newPass=" + Crypto::Md5Hex("eve"), token);
        if (answer.Message != kWait) ++tried;
    }
    EXPECT_EQ(tried, 5) << "a new copy does not start the count again";
    EXPECT_EQ(ChangePassword(*ann.Login.AccessToken, Crypto::Md5Hex("old"), "new"), ReasonCode::Ok)
        << "the device's own right password is not held up";
}

// Whoever knows an address can have sign-up codes sent to it, but a few only, each saying what it is for, and a code
// holds for what it was sent for whatever letters came after it: neither the owner's take-back there nor someone's
// sign-up with it is drowned.
TEST_F(AccountsTest, AStrangersSignUpLettersDrownNeitherATakeBackNorASignUp) {
    const auto lastTo = [&](const std::string& address, const std::string& saying) {
        const auto& outbox = server.Outbox();
        const auto letter = std::ranges::find_if(outbox.rbegin(), outbox.rend(), [&](const Letter& each) {
            return each.To == address && Contains(each.Subject, saying);
        });
        return letter == outbox.rend() ? Letter{} : *letter;
    };
    const auto floodFrom = [&](const std::string& host, const std::string& address, int times) {
        peer = host;
        const std::string stateToken = StateToken("Email");
        int answered = 0;
        for (int i = 0; i < times; ++i) {
            const std::string form = "stateToken=" + stateToken + "&email=" + address;
            answered += ReasonOf("POST /Auth/email/signup", form) == ReasonCode::Ok ? 1 : 0;
        }
        return answered;
    };
    peer = "203.0.113.9";
    Client ann(server, SignUp());
    peer = "198.51.100.1";
    const Login eve = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old"));
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "eve@example.com");
    ASSERT_EQ(Bind(*eve.Value->AccessToken, "eve@example.com", "old"), ReasonCode::Ok);

    int answered = floodFrom("192.0.2.1", "ann@example.com", 40);
    for (int i = 0; i < 10; ++i) answered += floodFrom("192.0.2.1", "ann@example.com", 1);
    EXPECT_EQ(answered, 5) << "an address has a few sign-up codes sent to one address in an hour";
    for (int host = 0; host < 20; ++host) floodFrom("198.51.100." + std::to_string(100 + host), "ann@example.com", 5);
    EXPECT_EQ(floodFrom("192.0.2.1", "ann@example.com", 5), 0) << "the letters of others make no room for his";
    EXPECT_TRUE(Contains(server.Outbox().back().Subject, "sign up")) << server.Outbox().back().Subject;

    peer = "203.0.113.9";
    EXPECT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    const std::string takeBack = lastTo("ann@example.com", "take your Zorvala account back").Secret;
    EXPECT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    EXPECT_EQ(floodFrom("192.0.2.2", "ann@example.com", 40), 5);
    peer = "203.0.113.9";
    EXPECT_EQ(
        ReasonOf("PUT /Auth/email/validate/new", "email=ann@example.com&code=" + takeBack, *ann.Login.AccessToken),
        ReasonCode::Ok);
    EXPECT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    GoOn(ann);
    EXPECT_EQ(AddressOf(*ann.Login.AccessToken), "ann@example.com");

    {
        SCOPED_TRACE("a sign-up of a new address");
        EXPECT_EQ(floodFrom("192.0.2.1", "new@example.com", 40), 5);
        peer = "198.51.100.7";
        const std::string form = "stateToken=" + StateToken("Email") + "&email=new@example.com";
        EXPECT_EQ(ReasonOf("POST /Auth/email/signup", form), ReasonCode::Ok);
        const std::string first = lastTo("new@example.com", "sign up").Secret;
        EXPECT_EQ(ReasonOf("POST /Auth/email/signup", form), ReasonCode::Ok);
        EXPECT_EQ(floodFrom("192.0.2.2", "new@example.com", 40), 5);
        peer = "198.51.100.7";
        EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + first), ReasonCode::Ok);
        EXPECT_TRUE(
            Post("POST /Auth/email/register", form + "&username=Nia&displayName=Nia&pass=" + Crypto::Md5Hex("n"))
                .IsOk());
    }
}

TEST_F(AccountsTest, SignUpsUnderWayAreBoundedPerAddressAndInAllTheOldestGoingFirst) {
    const auto signsUp = [&](const std::string& stateToken) {
        return ReasonOf("POST /Auth/guest/signup", "displayName=Robin&stateToken=" + stateToken) == ReasonCode::Ok;
    };
    peer = "198.51.100.1";
    std::vector<std::string> mine;
    for (int i = 0; i < 33; ++i) {
        mine.push_back(StateToken("Guest"));
        now = now.AddSeconds(1);
    }
    EXPECT_FALSE(signsUp(mine.front())) << "an address keeps its latest 32";
    EXPECT_TRUE(signsUp(mine[1]));

    std::vector<std::string> others;
    for (int host = 0; host < 64; ++host) {
        peer = "203.0.113." + std::to_string(host);
        for (int i = 0; i < 32; ++i) others.push_back(StateToken("Guest"));
    }
    EXPECT_FALSE(signsUp(mine.back())) << "2048 in all, the oldest going first";
    EXPECT_TRUE(signsUp(others.front()));
    EXPECT_TRUE(signsUp(others.back()));
}

TEST_F(AccountsTest, AnUnknownAddressTakesAsLongAsAKnownOne) {
    ServerOptions options = Options();
    options.PasswordIterations = 100'000;
    Server slow(options);
    const std::string uid = *slow.CreateGuest("Ann").UserUid;
    slow.Edit(uid, [&](Play& play) {
        Account& account = play.Data.Accounts.Edit(uid);
        account.Email = "ann@example.com";
        account.Type = AuthType::Email;
        account.PasswordHash = Crypto::HashPassword(Crypto::Md5Hex("old"), options.PasswordIterations);
    });
    int requests = 0;
    const auto once = [&](const std::string& route, const std::string& form) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> words = Split(route, ' ');
        const std::string from = "192.0.2." + std::to_string(++requests);
        slow.Handle({words[0], words[1], {{"authorization", std::string("bearer ") + kClientId}}, form, from});
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The fastest of a few tries of each, taken in turns so that both meet the same load: other work on the machine
    // only ever adds to a try's time.
    const auto fastestInTurns = [&](const std::string& route, const std::string& first, const std::string& second) {
        std::pair<double, double> fastest{1e9, 1e9};
        for (int i = 0; i < 5; ++i) {
            fastest.first = std::min(fastest.first, once(route, first));
            fastest.second = std::min(fastest.second, once(route, second));
        }
        return fastest;
    };
    const std::string wrong = "&pass=" + Crypto::Md5Hex("guess");
    const auto [known, unknown] =
        fastestInTurns("POST /Auth/email/login", "email=ann@example.com" + wrong, "email=nobody@example.com" + wrong);
    // Without a hash an unknown address took a thousandth of the time.
    EXPECT_GT(unknown, known / 5);
    const auto [reset, unknownReset] =
        fastestInTurns("PUT /Auth/email/password/forgot", "email=ann@example.com", "email=nobody@example.com");
    EXPECT_GT(unknownReset, reset / 5);
    // A second stretching for the pending password would double the time of one.
    const auto [pending, single] =
        fastestInTurns("POST /Auth/email/login", "email=ann@example.com" + wrong, "email=nobody@example.com" + wrong);
    EXPECT_LT(pending, single * 1.5) << "a new password is pending, and is checked with the same stretching";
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

TEST_F(AccountsTest, ATokenPresentedAgainGetsTheSamePairUntilThatPairIsUsed) {
    const std::string original = *me.Login.RefreshToken;
    const Login first = Refresh(original);
    EXPECT_NE(first.Value->RefreshToken, original);
    const Login again = Refresh(original);
    EXPECT_EQ(again.Value->RefreshToken, first.Value->RefreshToken) << "the first answer may have been lost";
    EXPECT_EQ(again.Value->AccessToken, first.Value->AccessToken);

    EXPECT_TRUE(Client(server, *first.Value).Accepted("GET"));
    const Login next = Refresh(*first.Value->RefreshToken);
    EXPECT_TRUE(Client(server, *next.Value).Accepted("GET"));
    EXPECT_FALSE(Refreshes(original)) << "two refreshes behind";
    EXPECT_FALSE(Refreshes(*next.Value->RefreshToken)) << "which ends the whole line";
}

TEST_F(AccountsTest, RefreshesAtOnceWithOneTokenAllGetOnePairThatWorks) {
    std::vector<std::future<Login>> answers;
    for (int i = 0; i < 20; ++i) {
        answers.push_back(std::async(std::launch::async, [this] { return Refresh(*me.Login.RefreshToken); }));
    }
    std::set<std::string> pairs;
    for (std::future<Login>& answer : answers) {
        const Login login = answer.get();
        ASSERT_TRUE(login.IsOk());
        pairs.insert(*login.Value->RefreshToken + " " + *login.Value->AccessToken);
    }
    EXPECT_EQ(pairs.size(), 1);
    const std::string pair = *pairs.begin();
    EXPECT_TRUE(
        Client(server, {.UserUid = me.Login.UserUid, .AccessToken = pair.substr(pair.find(' ') + 1)}).Accepted("GET"));
    EXPECT_TRUE(Refreshes(pair.substr(0, pair.find(' '))));
}

// The game refreshes for each request that met an expired token, each with the refresh token that it holds then, so a
// refresh may arrive after another one's new pair has been used: the device is not taken for a copy of itself.
TEST_F(AccountsTest, RefreshesOfOneDeviceThatCrossItsFirstRequestsKeepItSignedIn) {
    const std::string stored = *me.Login.RefreshToken;
    const Client device(server, Refresh(stored).Value.value());
    for (int late = 0; late < 3; ++late) {
        EXPECT_TRUE(device.Accepted("GET"));
        now = now.AddSeconds(2);
        const Login again = Refresh(stored);
        ASSERT_TRUE(again.IsOk());
        EXPECT_EQ(again.Value->RefreshToken, device.Login.RefreshToken);
    }
    EXPECT_TRUE(device.Accepted("GET"));
    EXPECT_TRUE(Refreshes(*device.Login.RefreshToken));
}

// An answer lost on its way: the device presents its token again a while later, gets the same pair and uses it, and
// another refresh of its own, which met an expired token at the same time, arrives just after with that token too.
TEST_F(AccountsTest, ALostAnswerAndARefreshThatCrossesTheNextOneKeepTheDeviceSignedIn) {
    EXPECT_TRUE(me.Accepted("GET"));
    const std::string stored = *me.Login.RefreshToken;
    ASSERT_TRUE(Refreshes(stored)) << "an answer that never arrives";
    now = now.AddSeconds(35);
    const Client device(server, Refresh(stored).Value.value());
    EXPECT_TRUE(device.Accepted("GET"));
    now = now.AddSeconds(1);
    const Login crossing = Refresh(stored);
    ASSERT_TRUE(crossing.IsOk());
    EXPECT_EQ(crossing.Value->RefreshToken, device.Login.RefreshToken);
    EXPECT_TRUE(device.Accepted("GET"));
    EXPECT_TRUE(Refreshes(*device.Login.RefreshToken));
}

// The game closed while its refresh was on the way and started again: its refresh at the start and one that crosses it
// carry the token that it still holds, and it keeps whichever answer arrived last. Round after round, with either
// answer kept, it stays signed in, and the pair that it used first goes on working meanwhile.
TEST_F(AccountsTest, AGameStartedAgainAfterALostAnswerStaysSignedInWithWhicheverAnswerItKept) {
    for (const bool keepsCrossing : {false, true}) {
        SCOPED_TRACE(keepsCrossing ? "the crossing answer kept" : "the first answer kept");
        Client device(server, server.CreateGuest("Robin"));
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(device.Accepted("GET"));
            const std::string stored = *device.Login.RefreshToken;
            ASSERT_TRUE(Refreshes(stored)) << "the game closes before the answer arrives";
            now = now.AddSeconds(35);
            const Login first = Refresh(stored);
            ASSERT_TRUE(first.IsOk());
            EXPECT_TRUE(Client(server, *first.Value).Accepted("GET"));
            now = now.AddSeconds(1);
            const Login crossing = Refresh(stored);
            ASSERT_TRUE(crossing.IsOk());
            EXPECT_TRUE(Client(server, *first.Value).Accepted("GET"));
            device.Login = *(keepsCrossing ? crossing : first).Value;
            now = now.AddMinutes(2);
        }
        EXPECT_TRUE(device.Accepted("GET"));
        EXPECT_TRUE(Refreshes(*device.Login.RefreshToken));
    }
}

// Presenting a copy of the token before, again and again, does not keep the half minute open: only handing the pair
// out before it is used moves it. Once it has passed, the copy is taken for a holder coming back and gets a pair of its
// own, not the device's, and the line ends at the next token of either that is no longer taken.
TEST_F(AccountsTest, ACopyOfTheTokenBeforeCannotFollowTheDeviceByComingBackAgainAndAgain) {
    EXPECT_TRUE(me.Accepted("GET"));
    const std::string copied = *me.Login.RefreshToken;
    ASSERT_TRUE(Refreshes(copied)) << "the device's answer is lost";
    now = now.AddSeconds(35);
    const Client device(server, Refresh(copied).Value.value());
    EXPECT_TRUE(device.Accepted("GET"));
    for (int shared = 0; shared < 2; ++shared) {
        now = now.AddSeconds(12);
        const Login sooner = Refresh(copied);
        ASSERT_TRUE(sooner.IsOk());
        EXPECT_EQ(sooner.Value->RefreshToken, device.Login.RefreshToken) << "within the half minute it shares the pair";
    }
    now = now.AddSeconds(12);
    const Login late = Refresh(copied);
    ASSERT_TRUE(late.IsOk());
    EXPECT_NE(late.Value->RefreshToken, device.Login.RefreshToken);
    EXPECT_FALSE(Refreshes(*device.Login.RefreshToken));
    EXPECT_FALSE(Refreshes(*late.Value->RefreshToken));
}

TEST_F(AccountsTest, ACopyRefreshedElsewhereEndsAtTheOwnersNextRefresh) {
    const std::string stored = *me.Login.RefreshToken;
    const Client copy(server, Refresh(stored).Value.value());
    EXPECT_TRUE(copy.Accepted("GET"));

    now = now.AddMinutes(1);
    const Login owner = Refresh(stored);
    ASSERT_TRUE(owner.IsOk()) << "the owner stays signed in";
    EXPECT_TRUE(Client(server, *owner.Value).Accepted("GET"));
    EXPECT_EQ(copy.Send("GET").Reason, ReasonCode::BadAuth);
    EXPECT_TRUE(Client(server, *owner.Value).Accepted("GET"));

    // The copy's token now comes from further behind than is taken: the whole line ends, for both.
    EXPECT_FALSE(Refreshes(*copy.Login.RefreshToken));
    EXPECT_FALSE(Client(server, *owner.Value).Accepted("GET"));
    EXPECT_FALSE(Refreshes(*owner.Value->RefreshToken));
}

// A copy of the device's latest refresh token, used before the device and refreshed on: the device's own token then
// comes back from further behind than is taken, and the whole line ends, the copy's tokens too.
TEST_F(AccountsTest, ARefreshTokenThatComesBackFromFurtherBehindEndsItsWholeLine) {
    const std::string stored = *me.Login.RefreshToken;
    Client copy(server, Refresh(stored).Value.value());
    EXPECT_TRUE(copy.Accepted("GET"));
    copy.Login = Refresh(*copy.Login.RefreshToken).Value.value();
    EXPECT_TRUE(copy.Accepted("GET"));

    EXPECT_EQ(Refresh(stored).Reason, ReasonCode::BadAuth);
    EXPECT_NE(copy.Send("GET").Reason, ReasonCode::Ok);
    EXPECT_FALSE(Refreshes(*copy.Login.RefreshToken));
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
