/*
 * Checks that the router accepts each described endpoint exactly once and finds the right one for
 * a request. The first test adds the route groups in steps, so the same RequireRouted call is seen
 * to throw without the game routes and to pass with them.
 */
#include <gtest/gtest.h>

#include "Backend/Routes/Routes.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala::Backend {
namespace {

TEST(RouterTest, RefusesToStartWithADescribedEndpointUnroutedOrRoutedTwice) {
    Router router;
    AddAccountRoutes(router);
    AddPublicRoutes(router);
    try {
        router.RequireRouted(Endpoints::kAll);
        FAIL() << "the game node's endpoints have no routes";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "GET /GameUser/self has no route");
    }

    AddGameRoutes(router);
    router.RequireRouted(Endpoints::kAll);
    // LevelPet came with the game routes, so this is its second route.
    EXPECT_THROW(router.Add(Endpoints::LevelPet, {}), std::logic_error);
}

TEST(RouterTest, AWordOfThePathGoesBeforeAPlaceholderWhereBothFit) {
    Router router;
    AddGameRoutes(router);
    const auto reached = [&](std::string method, std::string path) {
        return router.DescribedOf({std::move(method), std::move(path)});
    };
    EXPECT_EQ(reached("PUT", "/GameUser/self/achievement/claim"), &Endpoints::ClaimAchievements);
    EXPECT_EQ(reached("PUT", "/GameUser/self/achievement/40"), &Endpoints::ClaimAchievement);
    // The scheme and host are left out of the match, and the escaped slash stays inside one
    // segment, so a%2Fb fills the pet's placeholder.
    EXPECT_EQ(reached("PUT", "http://game/GameUser/self/pet/a%2Fb/level"), &Endpoints::LevelPet);
    EXPECT_EQ(reached("GET", "/GameUser/self/pet/7/level"), nullptr);
    EXPECT_EQ(reached("PUT", "/GameUser/self/pet/7/level/2"), nullptr);
}

}  // namespace
}  // namespace Zorvala::Backend
