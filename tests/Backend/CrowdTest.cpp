#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>

#include "Backend/BackendTest.h"
#include "Backend/Refusal.h"
#include "Backend/SlowWork.h"
#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Support/Threads.h"

namespace Zorvala::Backend {
namespace {

HttpRequest AccountRequest(const std::string& path, std::string form, std::string peer = {}) {
    return {"POST", path, {{"authorization", std::string("bearer ") + kClientId}}, std::move(form), std::move(peer)};
}

TEST_F(BackendTest, ExpiredSignUpsAreSweptAFewAtATime) {
    // Each from an address of its own, which may have only a few under way.
    size_t sent = 0;
    const auto requestToken = [&] {
        const std::string peer = "10.0." + std::to_string(sent / 256) + "." + std::to_string(sent % 256);
        ++sent;
        EXPECT_EQ(server.Handle(AccountRequest("/Auth/token/request", "deviceUid=d&type=Guest", peer)).Status, 200);
    };
    const auto pending = [&] {
        size_t count = 0;
        me.Edit([&](Play& play) { count = std::ranges::distance(play.Data.SignUps.All()); });
        return count;
    };
    constexpr size_t kExpired = 200;
    for (size_t i = 0; i < kExpired; ++i) requestToken();

    // A request for a state token looks at a few of the others, however many there are.
    now = now.AddMinutes(61);
    requestToken();
    EXPECT_GT(pending(), kExpired / 2);
    // As more come, the expired ones go.
    for (size_t i = 0; i < kExpired; ++i) requestToken();
    EXPECT_EQ(pending(), kExpired + 1);
}

TEST_F(BackendTest, ASignInStormWaitsItsTurnOrIsTurnedAwayWhileOthersPlay) {
    // A tenth of a second or so for each hash, so that the storm's hashes overlap.
    constexpr int kIterations = 100'000;
    const std::string digest = Crypto::Md5Hex("secret");
    me.Edit([&](Play& play) {
        Account& account = play.Data.Accounts.Edit(me.Uid());
        account.Type = AuthType::Email;
        account.Email = "ann@example.com";
        account.PasswordHash = Crypto::HashPassword(digest, kIterations);
    });
    const Client other(server, server.CreateGuest("Other"));

    // More than can run and wait together.
    const size_t storm = std::max<size_t>(64, 2 * (SlowWorkGate::AtOnce() + SlowWorkGate::Waiting()));
    std::latch start(static_cast<std::ptrdiff_t>(storm) + 1);
    std::atomic<size_t> signedIn = 0;
    std::atomic<size_t> turnedAway = 0;
    std::vector<std::jthread> stormers;
    for (size_t i = 0; i < storm; ++i) {
        stormers.emplace_back([&, i] {
            start.arrive_and_wait();
            const auto answer = FromJson<ReasonResponse<>>(
                server
                    .Handle(AccountRequest("/Auth/email/login", "email=ann@example.com&pass=" + digest,
                                           "10.0.0." + std::to_string(i)))
                    .Body);
            if (answer.IsOk()) {
                ++signedIn;
            } else {
                EXPECT_TRUE(Contains(answer.Message, "busy")) << answer.Message;
                ++turnedAway;
            }
        });
    }
    start.arrive_and_wait();
    EXPECT_TRUE(other.Accepted("PUT /gacha/1/roll/1"));
    stormers.clear();

    // Some waited for their turn.
    EXPECT_GT(signedIn, SlowWorkGate::AtOnce());
    EXPECT_GT(turnedAway, 0);
    EXPECT_EQ(signedIn + turnedAway, storm);
}

TEST(SlowWorkGateTest, AStormFromOneAddressLeavesOthersTheirTurn) {
    SlowWorkGate gate;
    std::latch release(1);
    std::atomic<size_t> refused = 0;
    // As many as the gate can run and keep waiting, all from one address.
    const size_t storm = SlowWorkGate::AtOnce() + SlowWorkGate::Waiting();
    std::vector<std::jthread> stormers;
    for (size_t i = 0; i < storm; ++i) {
        stormers.emplace_back([&] {
            try {
                gate.Run("10.0.0.1", [&] { release.wait(); });
            } catch (const Refusal&) {
                ++refused;
            }
        });
    }
    AwaitCondition([&] { return refused >= storm - SlowWorkGate::PerAddress(); });
    EXPECT_EQ(refused, storm - SlowWorkGate::PerAddress());

    std::atomic<bool> ran = false;
    std::atomic<bool> turnedAway = false;
    std::atomic<pid_t> otherThread = 0;
    std::jthread other([&] {
        otherThread = gettid();
        try {
            gate.Run("10.0.0.2", [&] { ran = true; });
        } catch (const Refusal&) {
            turnedAway = true;
        }
    });
    // Until the gate has decided: it turns the other address away at once, or it keeps it waiting for a turn.
    ASSERT_TRUE(AwaitCondition([&] { return turnedAway || (otherThread != 0 && IsAsleep(otherThread)); }));
    EXPECT_FALSE(turnedAway) << "another address waits for its turn";
    EXPECT_FALSE(ran);
    release.count_down();
    stormers.clear();
    other.join();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace Zorvala::Backend
