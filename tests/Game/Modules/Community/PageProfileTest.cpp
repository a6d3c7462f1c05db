#include "Game/Modules/Community/PageProfile.h"

#include "Backend/Server.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using PageProfileTest = GameTest;

TEST_F(PageProfileTest, ClosesWithAMessageWhenTheProfileIsUnreadable) {
    const std::string stranger = *game.Server().CreateGuest("Stranger").UserUid;
    game.Network().Faults = [](const HttpRequest& request) -> HttpFault {
        if (request.Url.find("/GameUser/profile/") == std::string::npos) return {};
        return {.Garble = [](HttpResponse& response) { response.Body.resize(response.Body.size() / 2); }};
    };

    const PageHandle page = PageProfile::Open(stranger);
    game.WaitForText("This profile could not be loaded");

    EXPECT_TRUE(page->HasEnded());
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Zorvala
