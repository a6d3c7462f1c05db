/*
 * Checks the machine in the lobby: its idle and sleeping pets, the ball it shoots, the refill of
 * the glass, and the loading of its land and music. Random picks are checked by seeding
 * ListRandom, sending a second generator with the same seed through the expected calls and
 * comparing the next value of both. Tests that start an animation without awaiting it let game
 * time pass before they end, and the one that unloads the machine loads it again.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/InstancePet.h"
#include "Game/Modules/Gachapon/GachaponBall.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Util/ListExtensions.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/Tables/DGachapon.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using MachineEnvironmentTest = GameTest;

TEST_F(MachineEnvironmentTest, IdleIsLoggedAndTheRandomPicksShuffleWithTheListHelpers) {
    const Ref<GachaponEnvironment> environment = GachaponController::Instance()->LoadedEnvironment();
    ASSERT_TRUE(environment);
    environment->PlayIdle();
    EXPECT_TRUE(std::ranges::any_of(game.Log().OtherLines(), [](const std::string& line) {
        // Compares the end of the line alone, so whatever the log puts in front of the arrows does
        // not matter.
        return line.ends_with(std::string(41, '>') + " PLAY IDLE");
    }));

    const auto lively = std::ranges::count_if(environment->PetViews(), [](const Ref<PetViewUi>& slot) {
        return slot->Pet && slot->Pet->IsAlive() && slot->Pet->Owned();
    });
    // Shuffling a single slot changes nothing, so the comparison below needs at least two.
    ASSERT_GT(lively, 1);
    constexpr uint64_t kSeed = 7;
    World::Get<ListRandom>().Seed(kSeed);
    environment->PlayRandomSleep(1);
    Random expected(kSeed);
    // The values do not matter: the length of the list decides how many draws the shuffle takes,
    // so it must equal the number of slots with a living, owned pet.
    std::vector<int> slots(lively);
    expected.Shuffle(slots);
    // Equal values mean that both generators have advanced alike; a pick from another random
    // source, or an extra draw, would set them apart.
    EXPECT_EQ(World::Get<ListRandom>().Range(0, 1000), expected.Range(0, 1000));
}

TEST_F(MachineEnvironmentTest, TheShotBallIsPickedWithTheListHelpers) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    constexpr uint64_t kSeed = 11;
    // The lobby's machine holds one ball of each kind per layer: three Normal balls.
    constexpr int kNormalBalls = 3;
    World::Get<ListRandom>().Seed(kSeed);
    // The task is not awaited and the comparison follows at once, so the ball has to be picked
    // before the animation first waits.
    machine->DoSummonAnimationAsyncV2({}, -1, Rarity::Normal, -1, {}, false).Forget();
    Random expected(kSeed);
    expected.Range(0, kNormalBalls);
    EXPECT_EQ(World::Get<ListRandom>().Range(0, 1000), expected.Range(0, 1000));
    // Lets the animation that was started without waiting play out before the test ends.
    game.Seconds(2);
}

TEST_F(MachineEnvironmentTest, AShotBallFliesAtTheSizeItHasInTheGlass) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    // Sizes are noted for all balls before the shot, because which of them will fly is left to
    // chance.
    std::vector<std::pair<Ref<GachaponBall>, Vec3>> sizes;
    for (const auto& ball : machine->GetNode()->GetComponentsInChildren<GachaponBall>()) {
        sizes.emplace_back(ball, ball->GetNode()->Scale());
    }
    machine->DoSummonAnimationAsyncV2({}, -1, Rarity::Normal, -1, {}, false).Forget();
    // Looks after each single frame, so that even a brief change of size during the flight is
    // caught.
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames(1);
        for (const auto& [ball, size] : sizes) ASSERT_EQ(ball->GetNode()->Scale(), size) << "at frame " << frame;
    }
    game.Seconds(2);
}

TEST_F(MachineEnvironmentTest, ARefillPutsEveryBallAtTheFrontSpawnPointBeforeTheShakePartsThem) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const auto balls = machine->GetNode()->GetComponentsInChildren<GachaponBall>();
    const Vec2 spawn = machine->GetNode()->Find("frontBallBody")->LocalPosition().XY();
    machine->ResetAllBalls();
    // Checked before any frame runs, while the balls still share one point; after the shake, one
    // ball elsewhere is enough.
    for (const auto& ball : balls) EXPECT_EQ(ball->PhysicPosition(), spawn);
    game.Seconds(1);
    EXPECT_TRUE(
        std::ranges::any_of(balls, [&](const Ref<GachaponBall>& ball) { return ball->PhysicPosition() != spawn; }));
}

// The background is still busy with a slow picture: the land waits for its own behind it.
TEST_F(MachineEnvironmentTest, TheLandComesInOnlyOverItsOwnBackgroundAndNotAfterAnUnload) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const auto background = machine->GetNode()->Find("background")->GetComponent<VantorImage>();
    game.Network().Faults = [](const HttpRequest& request) {
        return request.Url.ends_with("/slow") ? HttpFault{.DelaySeconds = 1} : HttpFault{};
    };
    for (const bool unloaded : {false, true}) {
        SCOPED_TRACE(unloaded ? "unloaded meanwhile" : "left to load");
        // Not awaited, so the background is still waiting for this picture, a second away, when
        // the machine's load begins.
        background->SetUrlImage("http://pictures.local/slow").Forget();
        const Task<> load = machine->LoadGachaponMachine(machine->Gachapon(), false);
        // Two frames are far less than the delay of one second, so the slow picture cannot have
        // arrived yet.
        game.Frames(2);
        EXPECT_FALSE(machine->LoadedEnvironment()) << "the land came in over the last background";
        // Unloading in the middle of the load must not leave the awaited task hanging, nor let the
        // land come in afterwards; the machine's own background must still be set in both passes.
        if (unloaded) machine->UnloadMachine();
        game.Await(load);
        EXPECT_EQ(machine->LoadedEnvironment() != nullptr, !unloaded);
        EXPECT_EQ(background->Image()->Sprite()->Address,
                  machine->Gachapon()->DGachapon()->GetSBackgroundAssetAddress());
    }
    game.Network().Faults = {};
    // The last pass left the machine without its land, so it is loaded once more.
    game.Await(machine->LoadGachaponMachine(machine->Gachapon(), false));
}

// The free-roll presentation keeps its own music when the machine's land is loaded again.
TEST_F(MachineEnvironmentTest, ALandLoadedDuringFreeRollsKeepsTheFreeRollMusic) {
    Stage(game, [](Backend::Play& play) { play.Me.FreeRolls = 3; });
    const Ref<GachaponController> machine = GachaponController::Instance();
    game.Seconds(3);
    // Guards the premise: the free-roll music must be playing before the reload, or keeping it
    // would prove nothing.
    ASSERT_EQ(World::Get<Audio>().CurrentMusic(), "bgm_free_roll");
    game.Await(machine->LoadGachaponMachine(machine->Gachapon(), false));
    // Gives a change of music time to happen, so that a switch set off by the reload would be
    // noticed.
    game.Seconds(3);
    EXPECT_EQ(World::Get<Audio>().CurrentMusic(), "bgm_free_roll");
}

}  // namespace
}  // namespace Zorvala
