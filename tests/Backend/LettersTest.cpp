#include <gtest/gtest.h>

#include "Backend/BackendTest.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

/// Requests from a network address of the test's choosing.
class LettersTest : public BackendTest {
protected:
    template <class Answer = ReasonResponse<>>
    Answer Post(const std::string& route, const std::string& form, const std::string& bearer = kClientId) {
        const std::vector<std::string> words = Split(route, ' ');
        return FromJson<Answer>(
            server.Handle({words[0], words[1], {{"authorization", "bearer " + bearer}}, form, peer}).Body);
    }
    /// The access token of a new guest.
    std::string NewGuest() {
        const std::string state =
            *Post<ReasonResponse<std::string>>("POST /Auth/token/request", "deviceUid=d&type=Guest").Value;
        return *Post<ReasonResponse<UserLoginResponse>>("POST /Auth/guest/signup",
                                                        "displayName=Guest&stateToken=" + state)
                    .Value->AccessToken;
    }
    int CodesSentTo(const std::string& address, const std::string& accessToken, int asked) {
        int sent = 0;
        for (int i = 0; i < asked; ++i) sent += Post("PUT /Auth/email/change", "email=" + address, accessToken).IsOk();
        return sent;
    }

    std::string peer = "203.0.113.9";
};

// Guests are made in a moment, each with codes of its own: a stranger who makes one after another from his network
// address would have binding codes sent to an address without end, and drown the letter of a guest that binds it.
TEST_F(LettersTest, AStrangersGuestsDrownNotTheCodeOfAGuestThatBindsItsAddress) {
    peer = "192.0.2.1";
    int sent = 0;
    for (int guest = 0; guest < 10; ++guest) sent += CodesSentTo("mine@example.com", NewGuest(), 5);
    EXPECT_EQ(sent, 5) << "one network address has a few sent to one address in an hour";
    EXPECT_EQ(CodesSentTo("other@example.com", NewGuest(), 5), 5) << "and as many to another";
    for (int host = 0; host < 3; ++host) {
        peer = "198.51.100." + std::to_string(host);
        EXPECT_EQ(CodesSentTo("mine@example.com", NewGuest(), 5), 5) << "others make no room for him";
    }
    peer = "192.0.2.1";
    EXPECT_EQ(CodesSentTo("mine@example.com", NewGuest(), 1), 0);

    peer = "203.0.113.9";
    const std::string token = *me.Login.AccessToken;
    ASSERT_EQ(CodesSentTo("mine@example.com", token, 1), 1);
    const std::string code = server.Outbox().back().Secret;
    EXPECT_TRUE(Contains(server.Outbox().back().Subject, "bind")) << server.Outbox().back().Subject;
    EXPECT_TRUE(Post("PUT /Auth/email/validate/new", "email=mine@example.com&code=" + code, token).IsOk());
    EXPECT_TRUE(Post("PUT /Auth/email/bind", "email=mine@example.com&username=Mine&pass=" + Crypto::Md5Hex("pw"), token)
                    .IsOk());

    now = now.AddHours(1);
    peer = "192.0.2.1";
    EXPECT_EQ(CodesSentTo("new@example.com", NewGuest(), 5), 5) << "an hour on, he has his few again";
}

}  // namespace
}  // namespace Zorvala::Backend
