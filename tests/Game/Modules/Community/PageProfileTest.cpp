/*
 * Opens the player's own profile and those of guests created on the server, then checks which
 * calls go out and what the page does with the answers. The page's asynchronous methods are called
 * directly and awaited, which leaves out the buttons and dialogs in front of them. The network
 * hook cuts an answer short, counts requests or slows them down so that calls overlap.
 */
#include "Game/Modules/Community/PageProfile.h"

#include "Backend/Server.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Achievement/PageAchievementsComplete.h"
#include "Game/Modules/Community/ProfileAchievementView.h"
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
        // Half of the body is cut away, so the answer arrives but cannot be read. Other requests
        // pass untouched, which leaves the profile as the only cause.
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
    // The two leading spaces are still there, so the name was taken exactly as given.
    EXPECT_EQ(SocialManager::Instance().GetProfile(game.PlayerUid())->DisplayName(), "  Robin 2");
    own->ClosePage();
    game.WaitUntilGone("PageProfile");

    const std::string stranger = *game.Server().CreateGuest("Stranger").UserUid;
    PageProfile::Open(stranger);
    const Ref<PageProfile> other = game.WaitForPage<PageProfile>();
    int calls = 0;
    // The hook is set once the page is open, so the count starts with the two friend calls and
    // leaves out what opening needed before.
    game.Network().Faults = [&](const HttpRequest&) -> HttpFault {
        ++calls;
        return {};
    };
    game.Await(other->CancelAddFriendClicked());
    game.Await(other->RemoveFriendClicked());
    game.Network().Faults = {};
    EXPECT_EQ(calls, 0) << "no request or friendship with the stranger is cached";
}

TEST_F(PageProfileTest, ALikeOrFriendCallRunsAloneAndOthersAreIgnoredMeanwhile) {
    const std::string stranger = *game.Server().CreateGuest("Stranger").UserUid;
    PageProfile::Open(stranger);
    const Ref<PageProfile> page = game.WaitForPage<PageProfile>();
    std::vector<std::string> sent;
    game.Network().Faults = [&](const HttpRequest& request) -> HttpFault {
        if (request.Url.find("/GameUser/") != std::string::npos) sent.push_back(request.Url);
        // The delay of a second keeps the first call under way while the others are made.
        return {.DelaySeconds = 1};
    };

    // All three calls are made, from left to right, before any is awaited, so the second like and
    // the friend request both meet the first like still running. Awaiting each in turn would let
    // all of them through.
    const std::vector<Task<>> taps = {page->LikeClickedAsync(), page->LikeClickedAsync(), page->AddFriendClicked()};
    for (const Task<>& tap : taps) game.Await(tap);
    EXPECT_EQ(sent.size(), 1u) << "the first like alone";
    // The same call that was ignored a moment ago is now sent, as nothing else is running: one
    // address before, two after.
    game.Await(page->AddFriendClicked());
    EXPECT_EQ(sent.size(), 2u) << "the guard goes with its call";
    EXPECT_TRUE(SocialManager::Instance().IsOutgoingRequest(stranger));
    game.Network().Faults = {};
}

// The offer can claim some of them, so the tiles wait for it.
TEST_F(PageProfileTest, TheOwnAchievementTilesAreFilledOnceTheOfferOfClaimableOnesIsOver) {
    PageProfile::Open(game.PlayerUid());
    const Ref<PageProfile> page = game.WaitForPage<PageProfile>();
    const auto tiles = page->GetNode()->Find("badges")->GetComponent<ProfileAchievementView>();
    const Ref<PageAchievementsComplete> offer = game.WaitForPage<PageAchievementsComplete>();
    // The page is given time to settle with the offer still open, so tiles that did not wait for
    // it would be filled by now.
    game.Settle();
    EXPECT_TRUE(tiles->Models().empty());

    offer->ClosePage();
    // Closing the offer only sets the filling off, so the test waits for the tiles instead of
    // checking them at once.
    game.Until("the tiles", [&] { return !tiles->Models().empty(); });
}

}  // namespace
}  // namespace Zorvala
