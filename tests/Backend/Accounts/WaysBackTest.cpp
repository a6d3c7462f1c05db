#include <gtest/gtest.h>

#include "Backend/Accounts/AccountsTest.h"

namespace Zorvala::Backend {
namespace {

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

}  // namespace

}  // namespace Zorvala::Backend
