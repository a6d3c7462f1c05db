#include <gtest/gtest.h>

#include "Backend/Accounts/AccountsTest.h"

namespace Zorvala::Backend {
namespace {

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

// Whoever moved the address from a device signed in since moves it on and on. The owner had moved it himself before, so
// his address is not the first that the account moved from; it stays one that a code takes the account back to.
TEST_F(AccountsTest, MovingTheAddressOnAndOnWearsOutNotTheOwnersTakeBack) {
    Client ann(server, SignUp("ann@example.net"));
    now = now.AddMinutes(1);
    MoveAddress(*ann.Login.AccessToken, "ann@example.com");
    ASSERT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    Client eve(server, *Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old")).Value);
    for (int move = 0; move < 20; ++move) {
        now = now.AddHours(1);
        GoOn(eve);
        const std::string address = "eve" + std::to_string(move) + "@example.com";
        MoveAddress(*eve.Login.AccessToken, address);
        ASSERT_EQ(Bind(*eve.Login.AccessToken, address, "old"), ReasonCode::Ok);
    }
    GoOn(ann);
    ASSERT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    const Letter letter = LastTo("ann@example.com", "Your code");
    EXPECT_TRUE(Contains(letter.Subject, "take your Zorvala account back")) << letter.Subject;
}

}  // namespace

}  // namespace Zorvala::Backend
