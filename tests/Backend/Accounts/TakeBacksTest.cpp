#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "Backend/Accounts/AccountsTest.h"

namespace Zorvala::Backend {
namespace {

/// Makes the account's record read as one stored before the addresses that it moved from were noted.
void AsStoredBeforeItsAddressesWereNoted(Server& server, const std::string& uid) {
    server.Edit(uid, [&](Play& play) {
        Account& account = play.Data.Accounts.Edit(uid);
        const std::string stored =
            std::regex_replace(ToJson(account), std::regex(R"(,"AddressesBeforeMove":(\[[^\]]*\]|null))"), "");
        ASSERT_FALSE(Contains(stored, "AddressesBeforeMove"));
        account = FromJson<Account>(stored);
    });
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

// A stranger signed in again and again before he moved his own account, and asks each of those devices for codes to
// the address that a thief moved the owner's account away from. His account never had that address: his codes there
// are for a new address, few and saying so, and the newest take-back letter there is the one that the owner asked for.
TEST_F(AccountsTest, OnlyAnAddressThatTheAccountMovedFromIsSentItsTakeBackLetters) {
    constexpr const char* kTakeBack = "take your Zorvala account back";
    Client ann(server, SignUp());
    const Login thief = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old"));
    SignUp("mallory@example.com", "Mallory");
    std::vector<std::string> strangers;
    for (int i = 0; i < 100; ++i) {
        strangers.push_back(*Post("POST /Auth/email/login", "email=mallory@example.com&pass=" + Crypto::Md5Hex("old"))
                                 .Value->AccessToken);
    }
    now = now.AddMinutes(1);
    MoveAddress(*thief.Value->AccessToken, "thief@example.com");
    ASSERT_EQ(Bind(*thief.Value->AccessToken, "thief@example.com", "old"), ReasonCode::Ok);
    MoveAddress(strangers[0], "mallory@example.org");
    ASSERT_EQ(Bind(strangers[0], "mallory@example.org", "old"), ReasonCode::Ok);

    const auto flood = [&] {
        int sent = 0;
        for (const std::string& each : strangers)
            sent += ReasonOf("PUT /Auth/email/change", "email=ann@example.com", each) == ReasonCode::Ok ? 1 : 0;
        return sent;
    };
    EXPECT_EQ(flood(), 5) << "one network address has a few codes for an account sent to one address in an hour";
    EXPECT_TRUE(Contains(LastTo("ann@example.com", "Zorvala").Subject, "move your Zorvala account to this address"));
    EXPECT_EQ(LastTo("ann@example.com", kTakeBack).To, "");

    ASSERT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    EXPECT_EQ(flood(), 0);
    const std::string code = LastTo("ann@example.com", kTakeBack).Secret;
    EXPECT_EQ(ReasonOf("PUT /Auth/email/validate/new", "email=ann@example.com&code=" + code, *ann.Login.AccessToken),
              ReasonCode::Ok)
        << "at the first letter";
    EXPECT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    GoOn(ann);
    EXPECT_EQ(AddressOf(*ann.Login.AccessToken), "ann@example.com");
}

// However many devices were signed in before the move, whoever holds them is sent a few codes an hour from one network
// address to one that the account moved from, and a few in all to new addresses; the owner's take-back elsewhere is
// not held up.
TEST_F(AccountsTest, DevicesSignedInBeforeAMoveAreSentAFewCodesWhateverTheirNumber) {
    peer = "203.0.113.9";
    Client ann(server, SignUp());
    peer = "198.51.100.1";
    std::vector<std::string> thief;
    for (int i = 0; i < 20; ++i) {
        thief.push_back(
            *Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old")).Value->AccessToken);
    }
    now = now.AddMinutes(1);
    MoveAddress(thief[0], "thief@example.com");
    ASSERT_EQ(Bind(thief[0], "thief@example.com", "old"), ReasonCode::Ok);

    const auto askAll = [&](const std::function<std::string(int)>& address) {
        int sent = 0;
        for (int i = 0; i < 20; ++i)
            sent += ReasonOf("PUT /Auth/email/change", "email=" + address(i), thief[i]) == ReasonCode::Ok ? 1 : 0;
        return sent;
    };
    EXPECT_EQ(askAll([](int) { return std::string("ann@example.com"); }), 5);
    EXPECT_EQ(askAll([](int i) { return "eve" + std::to_string(i) + "@example.com"; }), 15);

    peer = "203.0.113.9";
    ASSERT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    const std::string code = LastTo("ann@example.com", "take your Zorvala account back").Secret;
    EXPECT_EQ(ReasonOf("PUT /Auth/email/validate/new", "email=ann@example.com&code=" + code, *ann.Login.AccessToken),
              ReasonCode::Ok);
    EXPECT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    GoOn(ann);
    EXPECT_EQ(AddressOf(*ann.Login.AccessToken), "ann@example.com");
}

// A take-back leaves the address that it takes the account from no way back, so only a take-back brings it back there.
// Whoever knew the password moves the account that its owner had moved on to an address of his: a take-back, but not
// to an address that the account moved from, so his letter is one for a new address. The owner's device, signed in
// before both moves, is sent a take-back letter to the address that he had moved it to.
TEST_F(AccountsTest, ATakeBackGoesToAnAddressThatAMoveLeftNoWayBackTo) {
    Client ann(server, SignUp());
    const Login eve = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old"));
    now = now.AddMinutes(1);
    MoveAddress(*ann.Login.AccessToken, "ann@example.org");
    ASSERT_EQ(Bind(*ann.Login.AccessToken, "ann@example.org", "old"), ReasonCode::Ok);
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "eve@example.com");
    EXPECT_TRUE(Contains(LastTo("eve@example.com", "Zorvala").Subject, "move your Zorvala account"));
    ASSERT_EQ(Bind(*eve.Value->AccessToken, "eve@example.com", "old"), ReasonCode::Ok);
    EXPECT_FALSE(Contains(LastTo("ann@example.org", "Zorvala").Subject, "password")) << "no way back";

    ASSERT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.org", *ann.Login.AccessToken), ReasonCode::Ok);
    const Letter letter = LastTo("ann@example.org", "Your code");
    EXPECT_TRUE(Contains(letter.Subject, "take your Zorvala account back")) << letter.Subject;
    EXPECT_EQ(
        ReasonOf("PUT /Auth/email/validate/new", "email=ann@example.org&code=" + letter.Secret, *ann.Login.AccessToken),
        ReasonCode::Ok);
    EXPECT_EQ(Bind(*ann.Login.AccessToken, "ann@example.org", "old"), ReasonCode::Ok);
    GoOn(ann);
    EXPECT_EQ(AddressOf(*ann.Login.AccessToken), "ann@example.org");
}

// Whoever knew the password and was signed in before the owner moved the address moves the account on, twice: each is a
// take-back of his, which leaves no way back. The addresses that the account moved from stay those that a code takes
// it back to, so that his codes for new addresses, which he can spend, do not hold up the owner's take-back.
TEST_F(AccountsTest, ATakeBackOfSomeoneWhoKnewThePasswordLeavesTheOwnerTheAddressesThatItMovedFrom) {
    Client ann(server, SignUp("ann@example.net"));
    Client eve(server, *Post("POST /Auth/email/login", "email=ann@example.net&pass=" + Crypto::Md5Hex("old")).Value);
    now = now.AddMinutes(1);
    MoveAddress(*ann.Login.AccessToken, "ann@example.com");
    ASSERT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    for (const char* address : {"eve@example.com", "eve@example.org"}) {
        now = now.AddMinutes(1);
        MoveAddress(*eve.Login.AccessToken, address);
        ASSERT_EQ(Bind(*eve.Login.AccessToken, address, "old"), ReasonCode::Ok);
        GoOn(eve);
    }
    for (int i = 0; i < 3; ++i) {
        CodesSent(*eve.Login.AccessToken);
        GoOn(eve);
    }
    EXPECT_EQ(CodesSent(*eve.Login.AccessToken), 0);

    ASSERT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    const Letter letter = LastTo("ann@example.com", "Your code");
    EXPECT_TRUE(Contains(letter.Subject, "take your Zorvala account back")) << letter.Subject;
    EXPECT_EQ(
        ReasonOf("PUT /Auth/email/validate/new", "email=ann@example.com&code=" + letter.Secret, *ann.Login.AccessToken),
        ReasonCode::Ok);
    EXPECT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    GoOn(ann);
    EXPECT_EQ(AddressOf(*ann.Login.AccessToken), "ann@example.com");
}

// An account stored before the addresses that it moved from were noted was moved by someone who knew the password more
// than a week ago, so that its way back lapsed, and moved on since, which dropped that way back: nothing in it names
// the owner's address. A code that the owner's device, signed in before the move, asks for that address is one to take
// the account back, as it was then, and none of what holds up codes for new addresses or bind codes holds it up.
TEST_F(AccountsTest, AnAccountStoredBeforeItsAddressesWereNotedKeepsItsTakeBack) {
    const auto ask = [&](const std::string& address, const std::string& accessToken) {
        return ReasonOf("PUT /Auth/email/change", "email=" + address, accessToken) == ReasonCode::Ok ? 1 : 0;
    };
    using Hold = std::function<void(const std::string& owner, const std::vector<std::string>& thief)>;
    const std::vector<std::pair<std::string, Hold>> holds = {
        {"the devices signed in before the move were sent fifteen codes for new addresses",
         [&](const std::string& owner, const std::vector<std::string>& thief) {
             int sent = 0;
             for (size_t device = 0; device < thief.size(); ++device) {
                 for (int code = 0; code < 5; ++code)
                     sent += ask(fmt::format("new{}-{}-{}", device, code, owner), thief[device]);
             }
             EXPECT_EQ(sent, 15);
         }},
        {"a stranger's guest on the owner's network address was sent five bind codes to the address",
         [&](const std::string& owner, const std::vector<std::string>&) {
             const std::string guest = *server.CreateGuest("Stranger").AccessToken;
             int sent = 0;
             for (int code = 0; code < 5; ++code) sent += ask(owner, guest);
             EXPECT_EQ(sent, 5);
         }},
        {"others on the owner's network address had codes sent to 64 addresses",
         [&](const std::string& owner, const std::vector<std::string>&) {
             std::string guest;
             int sent = 0;
             for (int address = 0; address < 64; ++address) {
                 if (address % 5 == 0) guest = *server.CreateGuest("Neighbour").AccessToken;
                 sent += ask(fmt::format("other{}-{}", address, owner), guest);
             }
             EXPECT_EQ(sent, 64);
         }},
    };
    for (size_t i = 0; i < holds.size(); ++i) {
        SCOPED_TRACE(holds[i].first);
        const std::string owner = fmt::format("ann{}@example.com", i);
        const std::string home = fmt::format("203.0.113.{}", i);
        const std::string away = fmt::format("198.51.100.{}", i);
        const auto logIn = [&](const std::string& address) {
            return *Post("POST /Auth/email/login", "email=" + address + "&pass=" + Crypto::Md5Hex("old"))
                        .Value->AccessToken;
        };
        peer = home;
        Client ann(server, SignUp(owner, fmt::format("Ann{}", i)));
        peer = away;
        std::vector<std::string> thief;
        for (int device = 0; device < 3; ++device) thief.push_back(logIn(owner));
        now = now.AddMinutes(1);
        const std::string moved = fmt::format("eve{}@example.com", i);
        MoveAddress(thief[0], moved);
        ASSERT_EQ(Bind(thief[0], moved, "old"), ReasonCode::Ok);
        now = now.AddDays(8);
        const std::string since = logIn(moved);
        MoveAddress(since, fmt::format("eve{}@example.org", i));
        ASSERT_EQ(Bind(since, fmt::format("eve{}@example.org", i), "old"), ReasonCode::Ok);
        AsStoredBeforeItsAddressesWereNoted(server, ann.Uid());

        peer = home;
        holds[i].second(owner, thief);
        if (ask(owner, *ann.Login.AccessToken) == 0) {
            ADD_FAILURE() << "the owner's device was sent no code";
            continue;
        }
        const Letter letter = LastTo(owner, "Your code");
        EXPECT_TRUE(Contains(letter.Subject, "take your Zorvala account back")) << letter.Subject;
        EXPECT_EQ(ReasonOf("PUT /Auth/email/validate/new", "email=" + owner + "&code=" + letter.Secret,
                           *ann.Login.AccessToken),
                  ReasonCode::Ok);
        EXPECT_EQ(Bind(*ann.Login.AccessToken, owner, "old"), ReasonCode::Ok);
        GoOn(ann);
        EXPECT_EQ(AddressOf(*ann.Login.AccessToken), owner);
    }
}

// Such a record knows the addresses once a move begins them anew, after the devices signed in before its last move
// were signed out: from then on, a code for an address that it did not move from is one for a new address.
TEST_F(AccountsTest, AnAccountStoredBeforeItsAddressesWereNotedNotesThemOnceTheyBeginAnew) {
    Client ann(server, SignUp());
    now = now.AddMinutes(1);
    MoveAddress(*ann.Login.AccessToken, "ann@example.org");
    ASSERT_EQ(Bind(*ann.Login.AccessToken, "ann@example.org", "old"), ReasonCode::Ok);
    const std::string wayBack = MailedTo("ann@example.com");
    AsStoredBeforeItsAddressesWereNoted(server, ann.Uid());
    ASSERT_EQ(ReasonOf("PUT /Auth/email/change", "email=eve@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    EXPECT_TRUE(Contains(LastTo("eve@example.com", "Your code").Subject, "take your Zorvala account back"));

    const Login back = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex(wayBack));
    ASSERT_TRUE(back.IsOk()) << back.Message;
    now = now.AddMinutes(1);
    MoveAddress(*back.Value->AccessToken, "ann@example.net");
    ASSERT_EQ(Bind(*back.Value->AccessToken, "ann@example.net", wayBack), ReasonCode::Ok);
    for (const auto& [address, saying] : {std::pair{"eve@example.org", "move your Zorvala account"},
                                          std::pair{"ann@example.com", "take your Zorvala account back"}}) {
        ASSERT_EQ(ReasonOf("PUT /Auth/email/change", std::string("email=") + address, *back.Value->AccessToken),
                  ReasonCode::Ok);
        EXPECT_TRUE(Contains(LastTo(address, "Your code").Subject, saying)) << address;
    }
}

}  // namespace

}  // namespace Zorvala::Backend
