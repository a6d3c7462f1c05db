#include <fmt/format.h>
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
    /// The answer to a sign-up's code for the address, which a new sign-up asks for.
    ReasonResponse<> SignUpCode(const std::string& address) {
        const std::string state =
            *Post<ReasonResponse<std::string>>("POST /Auth/token/request", "deviceUid=d&type=Email").Value;
        return Post("POST /Auth/email/signup", "stateToken=" + state + "&email=" + address);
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

// Players behind one network address (a school's, say) who each ask a code to sign up with an address of their own,
// and then, as guests, one to bind it: each address counts once among the few dozen that the network address writes to
// in an hour, whatever its codes were for, and the player who meets the end is told what was reached.
TEST_F(LettersTest, ANetworkAddressWritesToSixtyFourAddressesAnHourWhateverTheirCodesWereFor) {
    peer = "192.0.2.1";
    for (int player = 0; player < 64; ++player) {
        const std::string address = fmt::format("player{}@example.com", player);
        ASSERT_TRUE(SignUpCode(address).IsOk()) << player;
        ASSERT_EQ(CodesSentTo(address, NewGuest(), 1), 1) << player;
    }
    constexpr std::string_view kReached =
        "Codes were sent to too many different e-mail addresses from your network this hour. Please try again later.";
    EXPECT_EQ(SignUpCode("player64@example.com").Message, kReached);
    EXPECT_EQ(Post("PUT /Auth/email/change", "email=player64@example.com", NewGuest()).Message, kReached);
    EXPECT_TRUE(SignUpCode("player0@example.com").IsOk()) << "those written to already are still sent codes";

    now = now.AddMinutes(61);
    EXPECT_TRUE(SignUpCode("player64@example.com").IsOk()) << "an hour on";
}

}  // namespace
}  // namespace Zorvala::Backend
