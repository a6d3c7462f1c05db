/*
 * Follows the tabs of the community page and ties what they show to the requests they send. Each
 * test sets a network hook that sees the requests as they go out: it can delay an answer, replace
 * it or merely count it, and an empty fault lets the request through untouched. Nodes are looked
 * up once and kept, since the page stays open while tabs change.
 */
#include "Game/Modules/Community/PageCommunity.h"

#include "Engine/Core/World.h"
#include "Game/Modules/Community/Lists/SocialProfileListView.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/Community/TabViewTimeline.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using CommunityTabsTest = GameTest;

TEST_F(CommunityTabsTest, ThePodiumStandsUnderTheGlobalRankingAndUnderAFriendsRankingWithRows) {
    game.Network().Faults = [](const HttpRequest& request) -> HttpFault {
        // The delay keeps the global ranking on its way while the podium is looked at for the
        // first time.
        if (request.Url.ends_with("/star/ranking/global")) return {.DelaySeconds = 1};
        if (!request.Url.ends_with("/star/ranking/friend")) return {};
        // The friends ranking comes back well formed but with no rows, so the page meets an empty
        // list and not a failed call.
        return {.Garble = [](HttpResponse& response) { response.Body = R"({"Reason":1,"Value":[]})"; }};
    };
    game.Tap("social");
    const Ref<Node> page = game.WaitForPage<PageCommunity>()->GetNode();
    const Ref<Node> podium = page->Find("podium");
    const Ref<Node> noRanking = page->Find("noRanking");

    game.Tap("Leaderboard");
    game.Frames(10);
    EXPECT_TRUE(podium->IsActive()) << "while the global ranking is on its way";
    game.Settle();
    EXPECT_TRUE(podium->IsActive() && !noRanking->IsActive());

    game.Tap("amongFriends");
    game.Settle();
    EXPECT_TRUE(!podium->IsActive() && noRanking->IsActive()) << "an empty friends ranking";

    game.Tap("global");
    game.Settle();
    EXPECT_TRUE(podium->IsActive() && !noRanking->IsActive());
}

TEST_F(CommunityTabsTest, TheTimelineTabAsksForItsRecordsOnceForEachOpening) {
    int fetches = 0;
    game.Network().Faults = [&](const HttpRequest& request) -> HttpFault {
        if (request.Url.find("/GameUser/self/timeline") != std::string::npos) ++fetches;
        return {};
    };
    game.Tap("social");
    const Ref<Node> page = game.WaitForPage<PageCommunity>()->GetNode();
    const Ref<TabViewTimeline> timeline = page->Find("timeline")->GetComponent<TabViewTimeline>();

    game.Tap("Timeline");
    game.Settle();
    EXPECT_TRUE(timeline->GetNode()->IsActive());
    // Neither a refresh while the tab is open nor leaving it and coming back may ask again;
    // together with the first visit that still makes one fetch.
    timeline->RefreshList();
    game.Tap("Community");
    game.Tap("Timeline");
    game.Settle();
    EXPECT_EQ(fetches, 1);
}

// Friends removed elsewhere leave the list on the next frame; the marker of an empty list waits for the next fetch.
TEST_F(CommunityTabsTest, AFriendRemovedElsewhereLeavesTheListWithoutACall) {
    game.Tap("social");
    const Ref<Node> page = game.WaitForPage<PageCommunity>()->GetNode();
    game.Settle();
    const Ref<Node> noFriends = page->Find("noFriends");
    ASSERT_FALSE(noFriends->IsActive()) << "the seasoned player has friends";

    int calls = 0;
    game.Network().Faults = [&](const HttpRequest&) -> HttpFault {
        // Requests are counted whatever their address, so one sent for another reason in these
        // frames would fail the test too.
        ++calls;
        return {};
    };
    SocialManager& social = SocialManager::Instance();
    for (const std::string& uid : social.FriendListUids()) social.RemoveFriend(uid);
    game.Frames(2);
    game.Network().Faults = {};
    EXPECT_EQ(calls, 0);
    // The list is read from its data and not from its cells, so it shows that the removals reached
    // the model behind the view.
    EXPECT_EQ(page->Find("ownFriends")->GetComponent<SocialProfileListView>()->Data().Count(), 0);
    EXPECT_FALSE(noFriends->IsActive());
}

}  // namespace
}  // namespace Zorvala
