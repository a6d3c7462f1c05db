/*
 * Reads a ready-made player back through a client and checks that it has something to show nearly
 * everywhere. Unlocks are judged by the server's own Standing rules on the player's state, while
 * lists, lottery and pets are read as a client receives them.
 */
#include <gtest/gtest.h>

#include "Backend/BackendTest.h"
#include "Backend/Rules/Standing.h"

namespace Zorvala::Backend {
namespace {

TEST_F(BackendTest, TheSeasonedPlayerHasEveryFeatureAndSomethingInEveryList) {
    const Client seasoned(server, CreateSeasonedPlayer(server));

    const Player state = seasoned.State();
    using enum FeatureUnlockType;
    for (const FeatureUnlockType feature : {Trial, EventLeaderboard, DailyDungeonGold, MiniGamePetFrenzy}) {
        EXPECT_TRUE(Standing::HasUnlocked(state, feature)) << EnumName(feature);
    }
    EXPECT_TRUE(Standing::HasUnlocked(state, StarMilestoneType::UnlockLottery));
    for (const char* list : {"GET /friend", "GET /friend/pending", "GET /friend/waiting", "GET /timeline",
                             "GET /inbox/mail", "GET /star/ranking/friend"}) {
        // One entry is not enough: each list must hold at least two, and the message names the
        // request that fell short.
        EXPECT_GT(seasoned.Get<std::vector<SData>>(list).size(), 1u) << list;
    }
    EXPECT_TRUE(seasoned.Get<SLotteryEvent>("GET /lottery/event").PreviousLotteryResult);
    EXPECT_EQ(seasoned.Self().FusionPets->size(), 3u);
}

}  // namespace

}  // namespace Zorvala::Backend
