/*
 * Checks what clients meet at the entrance: the addresses they are given, the credentials that
 * routes ask for, and refusal by version or maintenance. Requests go straight to the fixture's
 * server, and the tests judge the decoded body of each answer.
 */
#include <gtest/gtest.h>

#include "Backend/Accounts/AccountsTest.h"

namespace Zorvala::Backend {
namespace {

TEST_F(AccountsTest, TheGatewaySendsClientsToItsOwnAddressWhateverTheyAskedFor) {
    // The Host header and the absolute target both name a foreign host, so an answer built from
    // either would fail the checks below.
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

TEST_F(AccountsTest, EachKindOfRouteChecksItsOwnCredentials) {
    EXPECT_EQ(ReasonOf("GET /Gateway/client/1.0.0/validate", "", "other"), ReasonCode::InvalidXApiKey);
    // With no third argument the bearer is the client id, which is no account's access token.
    EXPECT_EQ(ReasonOf("GET /Auth/email"), ReasonCode::BadAuth);
    EXPECT_EQ(ReasonOf("GET /GameUser/self"), ReasonCode::BadAuth);
    EXPECT_EQ(ReasonOf("GET /GameUser/self", "", *me.Login.AccessToken), ReasonCode::BadAuth)
        << "without the node's token";
    // The state token was requested for the type Email, so a guest sign-up cannot use it.
    EXPECT_EQ(ReasonOf("POST /Auth/guest/signup", "displayName=Guest&stateToken=" + StateToken("Email")),
              ReasonCode::BadAuth);
}

TEST_F(AccountsTest, OldClientsAndMaintenanceAreTurnedAway) {
    server.SetMinVersion("1.10");
    // Versions compare number by number: 9 is below 10, though as text "1.9.5" would sort after
    // "1.10".
    EXPECT_EQ(ReasonOf("GET /Gateway/client/1.9.5/validate"), ReasonCode::InvalidVersion);

    server.SetMaintenance(true);
    EXPECT_TRUE(
        Post<ReasonResponse<ClientVerificationResponse>>("GET /Gateway/client/1.10.0/validate").Value->Maintenance);
    EXPECT_EQ(me.Send("GET").Reason, ReasonCode::ServerInMaintenance);
}

}  // namespace

}  // namespace Zorvala::Backend
