#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Data/InstancePet.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Util/ListExtensions.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using MachineEnvironmentTest = GameTest;

TEST_F(MachineEnvironmentTest, IdleIsLoggedAndTheRandomPicksShuffleWithTheListHelpers) {
    const Ref<GachaponEnvironment> environment = GachaponController::Instance()->LoadedEnvironment();
    ASSERT_TRUE(environment);
    environment->PlayIdle();
    EXPECT_TRUE(std::ranges::any_of(game.Log().OtherLines(), [](const std::string& line) {
        return line.ends_with(std::string(41, '>') + " PLAY IDLE");
    }));

    const auto lively = std::ranges::count_if(environment->PetViews(), [](const Ref<PetViewUi>& slot) {
        return slot->Pet && slot->Pet->IsAlive() && slot->Pet->Owned();
    });
    ASSERT_GT(lively, 1);
    constexpr uint64_t kSeed = 7;
    World::Get<ListRandom>().Seed(kSeed);
    environment->PlayRandomSleep(1);
    Random expected(kSeed);
    std::vector<int> slots(lively);
    expected.Shuffle(slots);
    EXPECT_EQ(World::Get<ListRandom>().Range(0, 1000), expected.Range(0, 1000));
}

TEST_F(MachineEnvironmentTest, TheShotBallIsPickedWithTheListHelpers) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    constexpr uint64_t kSeed = 11;
    // The lobby's machine holds one ball of each kind per layer: three Normal balls.
    constexpr int kNormalBalls = 3;
    World::Get<ListRandom>().Seed(kSeed);
    machine->DoSummonAnimationAsyncV2({}, -1, Rarity::Normal, -1, {}, false).Forget();
    Random expected(kSeed);
    expected.Range(0, kNormalBalls);
    EXPECT_EQ(World::Get<ListRandom>().Range(0, 1000), expected.Range(0, 1000));
    game.Seconds(2);
}

}  // namespace
}  // namespace Zorvala
