/*
 * Sends requests that must be refused and checks that the refusal is orderly. The first test runs
 * a table of routes and bodies through one player and compares the player's whole state, as JSON,
 * after each. The second starts another server with an assets folder and asks it for files inside
 * and outside that folder.
 */
#include <gtest/gtest.h>

#include "Backend/BackendTest.h"
#include "Base/Files.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala::Backend {
namespace {

TEST_F(BackendTest, ABadRequestGetsAReasonAndChangesNothing) {
    // Replaces the fixture's guest for this test. Client holds its server by pointer, which is
    // what lets it be assigned.
    me = Client(server, CreateSeasonedPlayer(server));
    // Each row is a route and its body, sent in this order by the same player. The long body of
    // 'A's has a quote at each end, so it is two bytes over kMaxBodyBytes, and 99999999999 does
    // not fit in 32 bits. A new row must be one that this player is refused.
    const std::pair<const char*, std::string> requests[] = {
        {"PUT /gacha/9/roll/1", ""},
        {"PUT /gacha/1000000/roll/1", ""},
        {"PUT /gacha/1/roll/0", ""},
        {"PUT /gacha/1/roll/-1", ""},
        {"PUT /gacha/1/roll/4", ""},
        {"PUT /gacha/1/roll/99999999999", ""},
        {"PUT /gacha/1/upgrade", ""},
        {"PUT /gacha/8/upgrade", ""},
        {"PUT /gacha/9/unlock", ""},
        {"PUT /life/repair", ""},
        {"PUT /item/Gold/quantity/5", ""},
        {"PUT /resource/Pet/key/104/quantity/1", ""},
        {"PUT /minigame/fake", ""},
        {"PUT /minigame/attack/complete", R"({"Uid":"none","TapProgress":50})"},
        {"PUT /minigame/attack/complete", R"({"Uid":)"},
        {"PUT /gacha/ad/none/watch", ""},
        {"PUT /pet/101/level", ""},
        {"PUT /pet/1005/level", ""},
        {"PUT /pet/101/transmute", ""},
        {"PUT /pet/101/evolve", ""},
        {"PUT /pet/3/transmute", ""},
        {"PUT /pet/0/combine", ""},
        {"PUT /pet/album/1/claim", ""},
        {"PUT /pet/album/8/claim", ""},
        {"PUT /pet/catch", R"({"PetId":806,"UsedPetId":101})"},
        {"PUT /pet/catch", R"({"PetId":106,"UsedPetId":101})"},
        {"PUT /pet/catch", "{}"},
        {"PUT /pet/catch/retry", "{}"},
        {"POST /pet/1/fuse", R"("bm90IGEgcGljdHVyZQ==")"},
        {"POST /pet/1/fuse", '"' + std::string(Server::kMaxBodyBytes, 'A') + '"'},
        {"PUT /achievement/claim", "[1,1]"},
        {"PUT /achievement/claim", "[1,3]"},
        {"PUT /achievement/5020", ""},
        {"PUT /trialMission/complete", R"([{"MissionId":112,"UsedPetId":101},{"MissionId":113,"UsedPetId":103}])"},
        {"PUT /dungeon/1/level/3/type/Key/sweep", ""},
        {"PUT /dungeon/1/level/4/type/Key/pet/101/complete", ""},
        {"PUT /dungeon/1/level/1/type/None/sweep", ""},
        {"PUT /dungeon/3/level/1/lastattempt", ""},
        {"PUT /raid/1/level/2/start", ""},
        {"PUT /stage/10/active", ""},
        {"PUT /bundle/501/2/purchase", ""},
        {"PUT /bundle/7/7/purchase", ""},
        {"PUT /vip/rewards/claim", "[1,9]"},
        {"PUT /chest/rewards/claim", "[2002,2002,2002,2002,2002,2002]"},
        {"PUT /shop/item/'%20OR%201=1/uid", ""},
        {"PUT /lottery/gachapon/1/useAd/True/roll", ""},
        {"PUT /lottery/gachapon/1000000/useAd/maybe/roll", ""},
        {"PUT /displayName/%3Ccolor=red%3E", ""},
        {"PUT /profile/avatar/1005", ""},
        {"PUT /profile/emblem", "[1,1]"},
        {"PUT /profile/showcase", "[101,102,103,104]"},
        {"PUT /settings", R"({"fine":"1","":"2"})"},
        {"GET /event/rankings/1/-1/10", ""},
        {"GET /event/rankings/1/0/0", ""},
        {"GET /nowhere", ""}};

    // Taken once, so every row is held to the state before the first.
    const std::string before = ToJson(me.State());
    for (const auto& [route, body] : requests) {
        const HttpResponse response = server.Handle(me.Request(route, body));
        const auto answer = FromJson<ReasonResponse<>>(response.Body);
        // The refusal is read from the body; the status only has to stay below 500, so a new row
        // need not know its exact code.
        EXPECT_EQ(answer.Reason, ReasonCode::Failure) << route;
        EXPECT_LT(response.Status, 500) << route;
        EXPECT_NE(answer.Message, "") << route;
        // Stops at the first change, since the later rows would be compared with a state that is
        // already different. Comparing inside ASSERT_TRUE keeps two whole players out of the
        // failure message, which names the route instead.
        ASSERT_TRUE(ToJson(me.State()) == before) << route;
    }
}

TEST_F(BackendTest, AssetPathsStayInTheirFolder) {
    const ScratchDirectory scratch;
    Files::WriteAtomically(scratch.Path / "assets/a/b.txt", "asset");
    Files::WriteAtomically(scratch.Path / "secret", "secret");
    ServerOptions options = Options();
    // The secret lies one level above this folder, so "../secret" leads to a file that exists, and
    // a refusal cannot come from its absence.
    options.AssetsDir = scratch.Path / "assets";
    Server serving(options);

    EXPECT_EQ(serving.Handle({"GET", "/assets/a/b.txt?v=1"}).WholeBody(), "asset");
    // The paths climb with plain dots, with encoded dots and with encoded slashes; "a" is a
    // folder, not a file, and the last is an absolute path.
    for (const std::string& path :
         {std::string("../secret"), std::string("%2e%2e/secret"), std::string("a%2F..%2F..%2Fsecret"), std::string("a"),
          (scratch.Path / "secret").string()}) {
        EXPECT_GE(serving.Handle({"GET", "/assets/" + path}).Status, 400) << path;
    }
}

}  // namespace

}  // namespace Zorvala::Backend
