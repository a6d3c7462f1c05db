/*
 * Presses and releases a machine's hold, then checks when it rolls, how its body squeezes and
 * springs back, and where the trail of a shot ball runs. Most tests build a counting subclass from
 * inline layout text, start it with Hold, let game time pass, and read the counters or the body's
 * scale. The counters only ever grow, so a later expectation in a test includes the earlier rolls.
 * The last test drives the lobby's own controller instead, because the counting one shoots no
 * ball.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/Gachapon/GachaponBaseController.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Support/GameTest.h"

namespace Zorvala {

/// A machine whose rolls only count, and which can always roll.
class CountingMachine : public GachaponBaseController {
public:
    // Rolls counts the summons asked for, Elapsed the hold timers that ran out; the two move apart
    // when a tap rolls before its timer ends.
    int Rolls = 0;
    int Elapsed = 0;

    Vec3 BodyScale() const { return GetNode()->Find("body")->Scale(); }

protected:
    // Accepts the hold whatever the base class would have made of it, so what the account owns has
    // no say in these tests.
    bool InvalidHold(bool, bool& canRoll) override {
        canRoll = true;
        return false;
    }
    void OnHoldDurationElapsed() override { ++Elapsed; }
    // Takes the place of the summon: it counts the roll and hands back an empty task, so no result
    // arrives and no ball is shot.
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
        // The flag is spliced in as text between two raw strings. The "#machine/..." paths lead
        // into the MachineBody child, so its id has to stay "machine".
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

    // Counts over the whole sound history, so a test takes the number beforehand and compares the
    // difference.
    static int64_t Bounces() { return std::ranges::count(World::Get<Audio>().History(), "sfx_machine_release"); }
};

TEST_F(MachineHoldTest, ATapRollsOnReleaseAndItsTimerStillRunsOutWhileALongHoldRollsByItself) {
    const auto machine = Machine(false);
    machine->Hold(false);
    game.Seconds(0.2f);
    machine->Release();
    EXPECT_EQ(machine->Rolls, 1);
    EXPECT_EQ(machine->Elapsed, 0);
    // With the 0.2 s before the release this makes 1.2 s, past the hold duration of 1 s, so the
    // timer of the tap has ended.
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
    // Waits longer than the full hold of 1 s, so a roll that the release had failed to cancel
    // would show up here.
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
    // The roll came at 1 s; the further second gives a body that wrongly sprang back the time to
    // do so.
    game.Seconds(1);
    EXPECT_NEAR(machine->BodyScale().Y, 0.95f, 1e-3f);
}

TEST_F(MachineHoldTest, APressOnTheBodyLeavesTheHoldsSqueezeToRoll) {
    const auto machine = Machine(true);
    machine->Hold(false);
    game.Seconds(0.3f);
    // The press comes 0.3 s into the hold, and one more second takes the clock past the required 1
    // s.
    machine->MachineBodyPress();
    game.Seconds(1);
    EXPECT_EQ(machine->Rolls, 1) << "the body's squeeze stopped the hold's, whose end starts the roll";
}

// The bounce back takes 0.1 s and overshoots as an OutBack of 1.7 does, not of the usual 1.70158.
TEST_F(MachineHoldTest, TheBounceBackOvershootsByTheMachinesOwnMeasure) {
    const auto machine = Machine(true);
    machine->Hold(false);
    game.Seconds(0.3f);
    machine->Release();
    // Read before another frame runs, so it is the squeezed height from which the bounce starts.
    const float from = machine->BodyScale().Y;
    const auto outBack = [](float t, float overshoot) {
        const float u = 1 - t;
        return 1 - u * u * ((overshoot + 1) * u - overshoot);
    };
    float worstOwn = 0, worstUsual = 0;
    // Stops at the fifth of six frames, since at t = 1 both curves give exactly 1 and could not be
    // told apart.
    for (int frame = 1; frame <= 5; ++frame) {
        game.Frames(1);
        // Rescales the height so that 0 is the squeezed body and 1 the body at rest: from 0.95, a
        // height of 0.99 gives 0.8.
        const float eased = (machine->BodyScale().Y - from) / (1 - from);
        const float t = frame / 6.f;
        worstOwn = std::max(worstOwn, std::abs(eased - outBack(t, 1.7f)));
        worstUsual = std::max(worstUsual, std::abs(eased - outBack(t, 1.70158f)));
    }
    // The two curves differ by u * u * (1 - u) * 0.00158. That is largest at frame 2, where u is
    // 2/3, and comes to about 0.00023, well above both limits.
    EXPECT_LT(worstOwn, 2e-5f);
    EXPECT_GT(worstUsual, 5e-5f);
}

// The trail follows the shot ball up and down the middle of the screen, wherever the machine stands.
TEST_F(MachineHoldTest, TheTrailOfAShotBallKeepsToTheMiddle) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const Ref<Node> body = machine->GetNode()->Find("machine");
    // Moves the machine off the middle; otherwise a trail that followed the machine would pass as
    // well.
    body->SetAnchoredPosition(body->AnchoredPosition() + Vec2{150, 0});
    const Ref<ParticleEmitter> trail = body->Find("trail")->GetComponent<ParticleEmitter>();
    game.Tap("roll");
    game.Until("the shot", [&] { return trail->IsPlaying(); });
    for (int frame = 0; frame < 10 && trail->IsPlaying(); ++frame) {
        game.Frames(1);
        EXPECT_NEAR(trail->GetNode()->WorldPosition().X, 0, 0.5f);
    }
}

}  // namespace
}  // namespace Zorvala
