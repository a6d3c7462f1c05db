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

// Ann moves away from an address, which is free then, so Bob signs up with it and later moves away too: both have a way
// back there. Each letter brings back the account that it was sent for, whichever of them was stored first, and a
// stranger guessing there has as many tries as where one account moved from.
TEST_F(AccountsTest, EachAccountThatMovedFromAnAddressComesBackThereWithItsOwnLetter) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    const auto logIn = [&](const std::string& password) {
        return Post("POST /Auth/email/login", "email=x@example.com&pass=" + Crypto::Md5Hex(password));
    };
    // Signs up with the address from `home` and moves away from it; the letter that the move leaves there.
    const auto signUpAndMoveAway = [&](const std::string& home, const std::string& name, std::string& uid) {
        peer = home;
        const UserLoginResponse login = SignUp("x%40example.com", name);
        uid = *login.UserUid;
        now = now.AddMinutes(1);
        const std::string address = ToLower(name) + "@example.org";
        MoveAddress(*login.AccessToken, address);
        EXPECT_EQ(Bind(*login.AccessToken, address, "old"), ReasonCode::Ok);
        return MailedTo("x@example.com");
    };
    std::string ann;
    std::string bob;
    const std::string annsLetter = signUpAndMoveAway("203.0.113.1", "Ann", ann);
    const std::string bobsLetter = signUpAndMoveAway("203.0.113.2", "Bob", bob);

    peer = "192.0.2.1";
    int tries = 0;
    while (tries < 20 && logIn("guess").Message != kWait) ++tries;
    EXPECT_EQ(tries, 5);

    peer = "203.0.113.2";
    const Login bobBack = logIn(bobsLetter);
    ASSERT_TRUE(bobBack.IsOk()) << bobBack.Message;
    EXPECT_EQ(*bobBack.Value->UserUid, bob);
    EXPECT_EQ(AddressOf(*bobBack.Value->AccessToken), "x@example.com");
    // Bob moves away again, so that both have a way back there once more, his the newer.
    now = now.AddMinutes(1);
    MoveAddress(*bobBack.Value->AccessToken, "bob@example.net");
    ASSERT_EQ(Bind(*bobBack.Value->AccessToken, "bob@example.net", bobsLetter), ReasonCode::Ok);
    peer = "203.0.113.1";
    const Login annBack = logIn(annsLetter);
    ASSERT_TRUE(annBack.IsOk()) << annBack.Message;
    EXPECT_EQ(*annBack.Value->UserUid, ann);
    EXPECT_EQ(AddressOf(*annBack.Value->AccessToken), "x@example.com");
}

// Someone who knew the password moves the owner's address away (the first letter), and the owner's device takes it
// back, which keeps that letter's way back. The owner signs in again and moves the address away himself (the second
// letter); then whoever moved it first changes the password from his device, signed in before, which signs the owner's
// out. The owner's newer letter brings the account back.
TEST_F(AccountsTest, ANewerLetterToAnAddressBringsTheAccountBackAsAnOlderOneWould) {
    const auto logIn = [&](const std::string& address, const std::string& password) {
        return Post("POST /Auth/email/login", "email=" + address + "&pass=" + Crypto::Md5Hex(password));
    };
    peer = "203.0.113.9";
    Client ann(server, SignUp());
    peer = "198.51.100.1";
    const Login eve = logIn("ann@example.com", "old");
    ASSERT_TRUE(eve.IsOk());
    now = now.AddMinutes(1);
    MoveAddress(*eve.Value->AccessToken, "eve@example.com");
    ASSERT_EQ(Bind(*eve.Value->AccessToken, "eve@example.com", "old"), ReasonCode::Ok);

    peer = "203.0.113.9";
    MoveAddress(*ann.Login.AccessToken, "ann@example.com");
    ASSERT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    GoOn(ann);
    ASSERT_EQ(AddressOf(*ann.Login.AccessToken), "ann@example.com");
    const Login again = logIn("ann@example.com", "old");
    ASSERT_TRUE(again.IsOk());
    now = now.AddMinutes(1);
    MoveAddress(*again.Value->AccessToken, "ann@example.org");
    ASSERT_EQ(Bind(*again.Value->AccessToken, "ann@example.org", "old"), ReasonCode::Ok);
    const std::string secondLetter = MailedTo("ann@example.com");

    peer = "198.51.100.1";
    ASSERT_EQ(ChangePassword(*eve.Value->AccessToken, Crypto::Md5Hex("old"), "eve"), ReasonCode::Ok);
    EXPECT_FALSE(ann.Accepted("GET")) << "the owner's device is signed out";
    peer = "203.0.113.9";
    const Login back = logIn("ann@example.com", secondLetter);
    ASSERT_TRUE(back.IsOk()) << back.Message;
    EXPECT_EQ(AddressOf(*back.Value->AccessToken), "ann@example.com");
    EXPECT_FALSE(Refreshes(*eve.Value->RefreshToken)) << "every other device is signed out";
}

// The account moves away from one address twice, with a move from another between. The newer letter to the first
// address forgets only the move that it undoes, so the letters of the moves before it still bring the account back
// to where it was before each.
TEST_F(AccountsTest, ANewerLetterLeavesTheWaysBackOfTheMovesBeforeIt) {
    const auto logIn = [&](const std::string& address, const std::string& password) {
        return Post("POST /Auth/email/login", "email=" + address + "&pass=" + Crypto::Md5Hex(password));
    };
    SignUp();
    std::vector<std::string> letters;
    for (const auto& [from, to] :
         {std::pair{"ann@example.com", "ann@example.org"}, std::pair{"ann@example.org", "ann@example.com"},
          std::pair{"ann@example.com", "ann@example.net"}}) {
        now = now.AddMinutes(1);
        // A device signed in since the last move, so that the move is no take-back.
        const std::string token = *logIn(from, "old").Value->AccessToken;
        MoveAddress(token, to);
        ASSERT_EQ(Bind(token, to, "old"), ReasonCode::Ok);
        letters.push_back(MailedTo(from));
    }
    for (const auto& [address, letter] :
         {std::pair{"ann@example.com", letters[2]}, std::pair{"ann@example.org", letters[1]},
          std::pair{"ann@example.com", letters[0]}}) {
        const Login back = logIn(address, letter);
        ASSERT_TRUE(back.IsOk()) << address << ": " << back.Message;
        EXPECT_EQ(AddressOf(*back.Value->AccessToken), address);
    }
}

}  // namespace

}  // namespace Zorvala::Backend
