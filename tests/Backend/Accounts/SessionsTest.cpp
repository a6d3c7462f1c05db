#include <gtest/gtest.h>

#include <future>
#include <set>

#include "Backend/Accounts/AccountsTest.h"

namespace Zorvala::Backend {
namespace {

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

}  // namespace

}  // namespace Zorvala::Backend
