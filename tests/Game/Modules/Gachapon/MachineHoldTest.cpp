#include "Engine/Audio/Audio.h"
#include "Engine/Layout/Layouts.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/Gachapon/GachaponBaseController.h"
#include "Support/GameTest.h"

namespace Zorvala {

/// A machine whose rolls only count, and which can always roll.
class CountingMachine : public GachaponBaseController {
public:
    int Rolls = 0;
    int Elapsed = 0;

    Vec3 BodyScale() const { return GetNode()->Find("body")->Scale(); }

protected:
    bool InvalidHold(bool, bool& canRoll) override {
        canRoll = true;
        return false;
    }
    void OnHoldDurationElapsed() override { ++Elapsed; }
    Task<> DoApiSummon(int, int) override {
        ++Rolls;
        return {};
    }
};

ZORVALA_COMPONENT(CountingMachine);

namespace {

class MachineHoldTest : public GameTest {
protected:
    static Ref<CountingMachine> Machine(bool requireHoldDuration) {
        const std::string xml =
            std::string(R"(<CountingMachine machine="#machine/body" machineBodyButton="#machine/body"
            machineBack="#machine/back" machineFront="#machine/front" frontBall="#machine/frontBall"
            middleBall="#machine/middleBall" backBall="#machine/backBall" ballVfx="#machine/trail"
            holdSfx="#machine/hold" shakeSfx="#machine/shake" releaseWithoutSummonSfx="#machine/release"
            shootSfx="#machine/shoot" holdDuration="1" miniShakeMultiplier="0.35" minShake="-600 500"
            maxShake="600 1300" minRotate="-500" maxRotate="500" numberBallsPerLayer="1" shootDuration="0.45"
            shootYPos="-430" requireHoldDuration=")") +
            (requireHoldDuration ? "true" : "false") + R"(">
              <Field.ballData rarity="None" icon="ball_0" icon340Address="capsule_0"/>
              <MachineBody id="machine"/>
            </CountingMachine>)";
        return World::Get<Layouts>().InstantiateText(xml, MainCanvas()->GetNode())->GetComponent<CountingMachine>();
    }

    static int64_t Bounces() { return std::ranges::count(World::Get<Audio>().History(), "sfx_machine_release"); }
};

TEST_F(MachineHoldTest, ATapRollsOnReleaseAndItsTimerStillRunsOutWhileALongHoldRollsByItself) {
    const auto machine = Machine(false);
    machine->Hold(false);
    game.Seconds(0.2f);
    machine->Release();
    EXPECT_EQ(machine->Rolls, 1);
    EXPECT_EQ(machine->Elapsed, 0);
    game.Seconds(1);
    EXPECT_EQ(machine->Elapsed, 1) << "the timer of a short tap still runs out";
    EXPECT_EQ(machine->Rolls, 1) << "and its release finds nothing left to do";

    machine->Hold(false);
    game.Seconds(1.1f);
    EXPECT_EQ(machine->Elapsed, 2);
    EXPECT_EQ(machine->Rolls, 2);
    machine->Release();
    EXPECT_EQ(machine->Rolls, 2);
}

TEST_F(MachineHoldTest, WithTheWholeHoldRequiredAShortPressBouncesAndTheFullSqueezeRollsOnce) {
    const auto machine = Machine(true);
    const int64_t bouncesBefore = Bounces();
    machine->Hold(false);
    game.Seconds(0.3f);
    machine->Release();
    game.Seconds(1.2f);
    EXPECT_EQ(machine->Rolls, 0);
    EXPECT_EQ(Bounces(), bouncesBefore + 1);

    machine->Hold(false);
    game.Seconds(1.2f);
    EXPECT_EQ(machine->Rolls, 1) << "the squeeze rolls while the finger is still down";
    machine->Release();
    game.Seconds(0.5f);
    EXPECT_EQ(machine->Rolls, 1);
    EXPECT_EQ(machine->Elapsed, 0) << "only a tap's hold has a timer";
    EXPECT_EQ(Bounces(), bouncesBefore + 1);
}

TEST_F(MachineHoldTest, ARollThatShootsNoBallLeavesTheBodyAsTheHoldLeftIt) {
    const auto machine = Machine(false);
    machine->Hold(false);
    game.Seconds(1.2f);
    ASSERT_EQ(machine->Rolls, 1);
    game.Seconds(1);
    EXPECT_NEAR(machine->BodyScale().Y, 0.95f, 1e-3f);
}

}  // namespace
}  // namespace Zorvala
