#include "Game/Modules/Community/PageProfile.h"

#include "Backend/Server.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Community/SocialManager.h"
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

TEST_F(PageProfileTest, ARenameWithoutTheDialogSkipsItsChecksAndFriendButtonsNeedTheirRecord) {
    PageProfile::Open(game.PlayerUid());
    const Ref<PageProfile> own = game.WaitForPage<PageProfile>();
    game.Await(own->ChangeNameAsync("  Robin 2"));
    EXPECT_EQ(SocialManager::Instance().GetProfile(game.PlayerUid())->DisplayName(), "  Robin 2");
    own->ClosePage();
    game.WaitUntilGone("PageProfile");

    const std::string stranger = *game.Server().CreateGuest("Stranger").UserUid;
    PageProfile::Open(stranger);
    const Ref<PageProfile> other = game.WaitForPage<PageProfile>();
    int calls = 0;
    game.Network().Faults = [&](const HttpRequest&) -> HttpFault {
        ++calls;
        return {};
    };
    game.Await(other->CancelAddFriendClicked());
    game.Await(other->RemoveFriendClicked());
    game.Network().Faults = {};
    EXPECT_EQ(calls, 0) << "no request or friendship with the stranger is cached";
}

}  // namespace
}  // namespace Zorvala
