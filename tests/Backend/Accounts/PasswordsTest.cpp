/*
 * Checks password resets, the slowing of wrong guesses, the cost of refused requests and the
 * serving of others while a password is hashed. The tests post forms through the fixture's helpers
 * and compare reason codes, or messages where a wrong password must be told from a wait. They let
 * waits pass by moving `now` and choose where requests come from through `peer`, so limits are
 * reached in exact steps. The last two tests measure processor time instead, because their subject
 * is the hashing work itself.
 */
#include <gtest/gtest.h>

#include <pthread.h>
#include <time.h>

#include <chrono>
#include <future>

#include "Backend/Accounts/AccountsTest.h"
#include "Support/Threads.h"

namespace Zorvala::Backend {
namespace {

TEST_F(AccountsTest, AResetLocksNobodyOutUntilItsPasswordIsUsed) {
    const Client ann(server, SignUp());
    // An unknown address gets the same answer as a known one, so the answer does not tell which
    // addresses have accounts.
    EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=nobody@example.com"), ReasonCode::Ok);
    EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=ann@example.com"), ReasonCode::Ok);
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);
    EXPECT_TRUE(ann.Accepted("GET"));

    // The first sign-in with the mailed password is what puts it in force: from then on the old
    // password fails and the device signed in before is out.
    EXPECT_EQ(LogIn(Mailed()), ReasonCode::Ok);
    EXPECT_EQ(LogIn("old"), ReasonCode::BadAuth);
    EXPECT_EQ(ann.Send("GET").Reason, ReasonCode::BadAuth);
}

TEST_F(AccountsTest, ANewPasswordIsMailedAFewTimesAnHourAtMost) {
    SignUp();
    // Signing up has already mailed a code, so letters are counted from here.
    const size_t before = server.Outbox().size();
    // All ten requests are answered Ok though only three letters go out; the limit shows in the
    // outbox alone.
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
    // Five minutes outlast any wait, so all ten guesses are tried, yet the pauses do not clear the
    // count. The guess after the loop is the eleventh wrong one.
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
    // 64 seconds is one second doubled six times, which fits a first wait at the fifth wrong guess
    // and this one after the eleventh. Being refused during the wait does not lengthen it: one
    // second more and the next guess is tried.
    EXPECT_EQ(LogInMessage("old").Message, kWait) << "the wait has doubled to 64 seconds";
    now = now.AddSeconds(1);
    // Without a limit, doubling would go on from 64 to 128, 256 and 512 seconds, and the fourth
    // guess of this loop would still have to wait after its five minutes.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(LogInMessage("guess").Message, kWrong) << "the wait stays at five minutes at most";
        now = now.AddMinutes(5);
    }
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);
    // The clock stands still from the right password on, so the next sign-in succeeds only if this
    // wrong guess counts as a first one.
    EXPECT_EQ(LogIn("guess"), ReasonCode::BadAuth);
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok) << "a right password starts the count again";
}

TEST_F(AccountsTest, GuessesSpreadOverManyAddressesAreSlowedForTheWholeAccount) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    const Client ann(server, SignUp());
    peer = "198.51.100.1";
    // This sign-in makes the address one that the account knows, which lets it in later while
    // others wait.
    EXPECT_EQ(LogIn("old"), ReasonCode::Ok);

    int tried = 0;
    // The clock stands still for these 200 guesses. No host gets beyond five, so it is the
    // account's own count that stops them after 20, halfway through the first round.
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
    // Here the guesses go through the change of password, which the access token opens. The hosts
    // change as before, but the limit is five in all, so it follows the token's device and not the
    // address.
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

    // The fifth wrong guess brought a wait of one second; once it is over, the right old password
    // is accepted even with the same token.
    now = now.AddSeconds(1);
    EXPECT_EQ(ChangePassword(leaked, Crypto::Md5Hex("old"), "new"), ReasonCode::Ok);
}

TEST_F(AccountsTest, GuessesThroughCopiesOfATokenCountTogetherAndHoldUpNotItsDevice) {
    constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
    const Client ann(server, SignUp());
    std::string token = *ann.Login.AccessToken;
    int tried = 0;
    for (int round = 0; round < 40; ++round) {
        // Each copy is made from the copy before, so the guesses come through a chain of 40
        // different tokens.
        token = *Post("POST /Auth/token/validate", "accessToken=" + token).Value->AccessToken;
        const auto answer =
            Post<ReasonResponse<>>("PUT /Auth/email/password/change",
                                   "oldPass=" + Crypto::Md5Hex("guess") + "&newPass=" + Crypto::Md5Hex("eve"), token);
        if (answer.Message != kWait) ++tried;
    }
    EXPECT_EQ(tried, 5) << "a new copy does not start the count again";
    // Neither the clock nor `peer` has moved since the last refused guess, so the device's own
    // token must be counted apart from its copies.
    EXPECT_EQ(ChangePassword(*ann.Login.AccessToken, Crypto::Md5Hex("old"), "new"), ReasonCode::Ok)
        << "the device's own right password is not held up";
}

TEST_F(AccountsTest, AnUnknownAddressTakesAsLongAsAKnownOne) {
    ServerOptions options = Options();
    // Enough iterations that the stretching outweighs the rest of a request, so that a skipped or
    // doubled one shows in the times.
    options.PasswordIterations = 100'000;
    Server slow(options);
    const std::string uid = *slow.CreateGuest("Ann").UserUid;
    slow.Edit(uid, [&](Play& play) {
        Account& account = play.Data.Accounts.Edit(uid);
        account.Email = "ann@example.com";
        account.Type = AuthType::Email;
        account.PasswordHash = Crypto::HashPassword(Crypto::Md5Hex("old"), options.PasswordIterations);
    });
    // Two accounts that moved from an address, each leaving a way back there.
    for (const char* name : {"Bob", "Cyd"}) {
        const std::string other = *slow.CreateGuest(name).UserUid;
        slow.Edit(other, [&](Play& play) {
            Account& account = play.Data.Accounts.Edit(other);
            account.Email = ToLower(name) + "@example.com";
            account.Type = AuthType::Email;
            // Both accounts leave the same address but with different password digests, so
            // checking each way back by itself would take two stretchings.
            account.MovedFrom.push_back({"gone@example.com", Crypto::Md5Hex(name), DateTime(2100, 1, 1)});
        });
    }
    int requests = 0;
    // The processor time of this thread, on which the server does the request's work, stretching included: time that
    // the thread spends waiting for a processor on a busy machine is not the request's.
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    const auto once = [&](const std::string& route, const std::string& form) {
        const double start = cpuSeconds();
        const std::vector<std::string> words = Split(route, ' ');
        // Each try comes from a new address, so no address gathers enough wrong guesses to be made
        // to wait, when no password is tried. The four comparisons make 40 requests, which fit the
        // last number of the address. Ann's account sees ten wrong passwords in all, below the 20
        // that slow a whole account.
        const std::string from = "192.0.2." + std::to_string(++requests);
        slow.Handle({words[0], words[1], {{"authorization", std::string("bearer ") + kClientId}}, form, from});
        return cpuSeconds() - start;
    };
    // The fastest of a few tries of each, taken in turns so that both meet the same load: other work on the machine
    // only ever adds to a try's time, through the caches and the processor's other threads.
    const auto fastestInTurns = [&](const std::string& route, const std::string& first, const std::string& second) {
        // The start values lie far above any real time, so the first try replaces them.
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
    // Keep this before the last comparison: these resets leave Ann the pending password that it
    // measures.
    const auto [reset, unknownReset] =
        fastestInTurns("PUT /Auth/email/password/forgot", "email=ann@example.com", "email=nobody@example.com");
    EXPECT_GT(unknownReset, reset / 5);
    // A wrong password at an address that accounts moved from is stretched once, however many ways back there are.
    const auto [wayBack, none] =
        fastestInTurns("POST /Auth/email/login", "email=gone@example.com" + wrong, "email=nobody@example.com" + wrong);
    EXPECT_GT(wayBack, none / 5);
    // One stretching for each of the two ways back would come to about twice the time, above the
    // limit of 1.5.
    EXPECT_LT(wayBack, none * 1.5);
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

    std::promise<clockid_t> loginClock;
    // The async policy gives the login a thread of its own at once. A deferred one would not start
    // before `login` is asked for its result, and the wait for its clock below would never end.
    std::future<ReasonCode> login = std::async(std::launch::async, [&] {
        clockid_t clock{};
        pthread_getcpuclockid(pthread_self(), &clock);
        loginClock.set_value(clock);
        return LogIn("guess");
    });
    // Until the login has worked for longer than anything but the stretching takes.
    const clockid_t clock = loginClock.get_future().get();
    // The wait ends once the login's thread has used 100,000,000 ns, a tenth of a second, of
    // processor time. It also ends if the login has already finished, which the check after the
    // other request then reports.
    ASSERT_TRUE(AwaitCondition([&] {
        timespec used{};
        return login.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
               (clock_gettime(clock, &used) == 0 && used.tv_nsec + used.tv_sec * 1'000'000'000 > 100'000'000);
    }));
    // If the server held this request back until the password was checked, the login would be
    // finished by the time it returned, and the next line would find it ready.
    EXPECT_TRUE(me.Accepted("GET"));
    EXPECT_EQ(login.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the other request waited";
    EXPECT_EQ(login.get(), ReasonCode::BadAuth);
}

}  // namespace

}  // namespace Zorvala::Backend
