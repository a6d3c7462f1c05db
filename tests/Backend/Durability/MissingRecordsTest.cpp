#include <gtest/gtest.h>

#include "Backend/Durability/DurabilityTest.h"
#include "Backend/Rules/Friends.h"
#include "Backend/Storage/DataFile.h"
#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

TEST_F(DurabilityTest, AnAccountWhosePlayerIsMissingIsRefusedAndTheOthersAreServed) {
    ServerOptions options = OnDisk();
    options.Clock = [this] { return now; };
    UserLoginResponse lost;
    UserLoginResponse kept;
    {
        Server first(options);
        lost = first.CreateGuest("Lost");
        kept = first.CreateGuest("Kept");
        first.Edit(*kept.UserUid, [&](Play& play) {
            Friends::Link(play, *kept.UserUid, *lost.UserUid, true);
            Friends::Link(play, *kept.UserUid, *lost.UserUid, false);
        });
    }
    {
        DataFile file(dataFile);
        file.Remove("player", *lost.UserUid);
        file.Commit();
    }

    now = now.AddHours(1);
    Server second(options);
    const Client keeper(second, kept);
    Client stranded = keeper;
    stranded.Login = lost;
    const HttpRequest refresh{"POST",
                              "/Auth/token/refresh",
                              {{"Authorization", std::string("bearer ") + kClientId}},
                              "refreshToken=" + *lost.RefreshToken};
    for (const HttpRequest& request :
         {stranded.Request("GET"), stranded.Request("PUT /gacha/1/roll/1"), stranded.Request("GET /friend"), refresh}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto answer = FromJson<ReasonResponse<>>(second.Handle(request).Body);
            EXPECT_EQ(answer.Reason, ReasonCode::Failure) << request.Target;
            EXPECT_TRUE(Contains(answer.Message, "player data is missing")) << request.Target << ": " << answer.Message;
            EXPECT_TRUE(Contains(answer.Message, "See Support")) << request.Target << ": " << answer.Message;
        }
    }
    EXPECT_TRUE(Contains(second.Handle({"GET", "/support"}).Body, "player data is missing on the server?"))
        << "the support page says what can be done";
    EXPECT_THROW(second.Edit(*lost.UserUid, [](Play&) {}), Refusal);
    EXPECT_EQ(keeper.Self().DisplayName, "Kept");
    EXPECT_TRUE(keeper.Get<std::vector<SFriendBase>>("GET /friend").empty());
}

TEST_F(DurabilityTest, APlayerWhoseAccountIsMissingIsRefusedAndTheOthersAreServed) {
    ServerOptions options = OnDisk();
    options.Clock = [this] { return now; };
    UserLoginResponse lost;
    UserLoginResponse kept;
    {
        Server first(options);
        lost = first.CreateGuest("Lost");
        kept = first.CreateGuest("Kept");
    }
    {
        DataFile file(dataFile);
        file.Remove("account", *lost.UserUid);
        file.Commit();
    }

    Server second(options);
    const Client stranded(second, lost);
    const auto account = [&](const std::string& route, const std::string& form, const std::string& bearer) {
        const size_t space = route.find(' ');
        return HttpRequest{
            route.substr(0, space), route.substr(space + 1), {{"Authorization", "bearer " + bearer}}, form};
    };
    const std::string& access = *lost.AccessToken;
    const std::string password = "oldPass=" + Crypto::Md5Hex("old") + "&newPass=" + Crypto::Md5Hex("new");
    // No route but sign-up may make an account record; the game's routes come last, to find none made.
    for (const HttpRequest& request : {
             account("GET /Auth/email", "", access),
             account("PUT /Auth/email/password/change", password, access),
             account("PUT /Auth/email/change", "email=new%40example.com", access),
             account("PUT /Auth/email/validate/new", "email=new%40example.com&code=123456", access),
             account("PUT /Auth/email/bind", "email=new%40example.com&username=Lost&pass=" + Crypto::Md5Hex("p"),
                     access),
             account("POST /Auth/token/refresh", "refreshToken=" + *lost.RefreshToken, kClientId),
             account("POST /Auth/token/validate", "accessToken=" + access, kClientId),
             stranded.Request("GET"),
             stranded.Request("PUT /gacha/1/roll/1"),
         }) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto answer = FromJson<ReasonResponse<>>(second.Handle(request).Body);
            EXPECT_EQ(answer.Reason, ReasonCode::Failure) << request.Target;
            EXPECT_TRUE(Contains(answer.Message, "account is missing")) << request.Target << ": " << answer.Message;
        }
    }
    EXPECT_EQ(Client(second, kept).Self().DisplayName, "Kept");
}

}  // namespace

}  // namespace Zorvala::Backend
