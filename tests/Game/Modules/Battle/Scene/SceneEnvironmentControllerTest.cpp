/*
 * Checks that entering a raid battle, changing to a stage and unloading each leave the right sky
 * loaded and the right number of surroundings standing. The stage change has to bring its own sky
 * in and let the raid's go, and unloading has to let go of the stage's too. The order matters,
 * since each step starts from what the one before left behind.
 */
#include "Game/Modules/Battle/Scene/SceneEnvironmentController.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Scene/Environment.h"
#include "Schema/Tables/DRaid.h"
#include "Schema/Tables/DStage.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

using SceneEnvironmentControllerTest = GameTest;

bool IsLoaded(const std::string& address) {
    return World::Get<Assets>().IsLoaded(address);
}

size_t Surroundings() {
    return World::Get<Scenes>().FindAll<Environment>().size();
}

TEST_F(SceneEnvironmentControllerTest, AStageTakesThePlaceOfARaidsSurroundingsAndReleasesItsSky) {
    const auto raid = MakeRef<InstanceRaid>(1, 1, 1);
    const std::string raidSky = raid->DRaid()->GetSSkyboxAssetAddress();
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(raid, 1));
    game.WaitForPage("PagePetSelection");
    game.Settle();
    EXPECT_TRUE(IsLoaded(raidSky));
    EXPECT_EQ(Surroundings(), 1u);

    // A stage whose sky nothing else holds.
    const auto stages = DStage::FindEntities([&](const DStage* row) {
        // A sky that is already loaded would prove nothing about the stage bringing it in, and
        // another holder could keep it loaded after the unload.
        return row->GetSSkyboxAssetAddress() != raidSky && !IsLoaded(row->GetSSkyboxAssetAddress());
    });
    ASSERT_FALSE(stages.empty());
    const std::string stageSky = stages.front()->GetSSkyboxAssetAddress();
    const auto environment = World::Get<Scenes>().FindFirst<SceneEnvironmentController>();
    game.Await(environment->SetStageAsync(stages.front()->IStageId()));
    // A frame passes so that what the change let go can be gone before it is looked for.
    game.Frames(1);
    EXPECT_FALSE(IsLoaded(raidSky));
    EXPECT_TRUE(IsLoaded(stageSky));
    EXPECT_EQ(Surroundings(), 1u);

    environment->UnloadEnvironment();
    game.Frames(1);
    EXPECT_EQ(Surroundings(), 0u);
    EXPECT_FALSE(IsLoaded(stageSky));
}

}  // namespace

}  // namespace Zorvala
