/*
 * Runs the interface animations in a test world and checks their timing, their final values and
 * the order of their events. Build turns a layout text into nodes and hooks a note to the four
 * transit events of each animation, so _trace holds one ordered log across parents and children.
 * Await, Frames and Seconds then move the world on. Expected times are the delays and the duration
 * plus a frame at either end, at 60 frames a second.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Time.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/UiAnimation/AnimationController.h"
#include "Game/UiAnimation/AnimationGroup.h"
#include "Game/UiAnimation/AnimationLoop.h"
#include "Game/UiAnimation/AnimationPlayUiParticle.h"
#include "Game/UiAnimation/AnimationShaker.h"
#include "Game/UiAnimation/AnimationUiBob.h"
#include "Game/UiAnimation/AnimationUiDeltaSize.h"
#include "Game/UiAnimation/AnimationUiScale.h"
#include "Game/UiAnimation/AnimationUiWobbleScale.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;

class UiAnimationTest : public WorldTest {
protected:
    /// Builds the layout and traces the events of all its animations: "a in" at the start, "a in." at the end.
    template <class T = BaseAnimation>
    Ref<T> Build(const std::string& xml) {
        _root = World::Get<Layouts>().InstantiateText(xml);
        // Only events raised after this point are traced, since the callbacks are added once the
        // layout exists.
        for (const auto& each : _root->GetComponentsInChildren<BaseAnimation>()) {
            const std::string name = each->GetNode()->Name();
            each->TransitInStartedEvt.Add(Note(name + " in"));
            each->TransitInEndedEvt.Add(Note(name + " in."));
            each->TransitOutStartedEvt.Add(Note(name + " out"));
            each->TransitOutEndedEvt.Add(Note(name + " out."));
        }
        // Looks at the root alone, so a layout whose root is a plain node has to fetch its
        // animations by name.
        return _root->GetComponent<T>();
    }
    Callback<> Note(std::string entry) {
        return [=, this] { _trace.push_back(entry); };
    }

    Ref<Node> _root;
    std::vector<std::string> _trace;
};

TEST_F(UiAnimationTest, StartsOutAndComesInToTheLaidOutValue) {
    const auto slide = Build(R"(<AnimationUiAnchorPos id="a" pos="0 40" out="0 -900" inStartDelay="0.25"/>)");
    EXPECT_EQ(_root->AnchoredPosition().Y, -900);
    Await(slide->TransitInAsync());
    EXPECT_EQ(_root->AnchoredPosition().Y, 40);
    // 0.25 s of delay, half a second of movement and two frames make about 0.783 s.
    EXPECT_NEAR(Time::Now(), 0.78, 0.03);

    // Switching the node off and on must not put it back to its out position.
    _root->SetActive(false);
    _root->SetActive(true);
    EXPECT_EQ(_root->AnchoredPosition().Y, 40);
}

TEST_F(UiAnimationTest, ANegativeDelayFailsTheTransitAndItNeverEnds) {
    for (const char* delay : {"inStartDelay", "inEndDelay"}) {
        _trace.clear();
        const auto scale = Build(std::string(R"(<AnimationUiScale id="a" )") + delay + R"(="-0.1"/>)");
        EXPECT_THROW(Await(scale->TransitInAsync()), std::out_of_range) << delay;
        // The start is announced before the failure, which then skips the end event.
        EXPECT_THAT(_trace, ElementsAre("a in")) << delay;
        _root->Destroy();
    }
}

TEST_F(UiAnimationTest, ALaterTransitTakesOverAndBothEnd) {
    const auto scale = Build(R"(<AnimationUiScale id="a" out="0.2"/>)");
    scale->TransitInAsync().Forget();
    Frames(5);
    Await(scale->TransitOutAsync());
    // The interrupted transit still raises its end event, after the second one's start and before
    // the second one's end.
    EXPECT_THAT(_trace, ElementsAre("a in", "a out", "a in.", "a out."));
    EXPECT_EQ(_root->Scale().X, 0.2f);
}

TEST_F(UiAnimationTest, DestructionEndsATransitQuietly) {
    // Zero frames destroys the node before a frame has run, five in the middle of the tween.
    for (const int frames : {0, 5}) {
        const Task<> transit = Build(R"(<AnimationUiScale id="a"/>)")->TransitInAsync();
        Frames(frames);
        _root->Destroy();
        Frames(3);
        EXPECT_TRUE(transit.IsDone());
    }
    // The trace is not cleared between the rounds, so this is one start from each and no end.
    EXPECT_THAT(_trace, ElementsAre("a in", "a in"));
}

TEST_F(UiAnimationTest, ASizeTweenOutlivesItsComponentWhereAScaleTweenEndsWithIt) {
    Build(R"(
        <Node>
          <AnimationUiDeltaSize id="size" target="#bar" in="100 10" duration="0.1" setOutOnStart="false"/>
          <AnimationUiScale id="scale" target="#bar" in="2 2 2" duration="0.1" setOutOnStart="false"/>
          <Node id="bar"/>
        </Node>)");
    const Ref<Node> bar = _root->Find("bar");
    for (const char* name : {"size", "scale"}) {
        const Ref<BaseAnimation> animation = _root->Find(name)->GetComponent<BaseAnimation>();
        animation->TransitInAsync().Forget();
        animation->RemoveFromNode();
    }
    Seconds(1);
    EXPECT_EQ(bar->SizeDelta(), (Vec2{100, 10}));
    // setOutOnStart is off, so the bar kept its own scale of 1, and the cut tween never brought it
    // to 2.
    EXPECT_EQ(bar->Scale().X, 1);
}

TEST_F(UiAnimationTest, ABobWithoutACanvasGroupStillStartsAtItsOutScaleAndNeverTweens) {
    const auto bob = Build<AnimationUiBob>(R"(<AnimationUiBob id="b" out="0.5"/>)");
    EXPECT_EQ(_root->Scale().X, 0.5f);
    Await(bob->TransitInAsync());
    EXPECT_EQ(_root->Scale().X, 0.5f);
    EXPECT_THAT(_trace, ElementsAre("b in"));
}

constexpr auto kGroup = R"(
    <AnimationGroup id="g" animations="#a #b" duration="0.2" intervalWithDuration="true" reverseOut="true">
      <AnimationUiScale id="a" duration="0.5"/>
      <AnimationUiScale id="b" duration="0.5"/>
    </AnimationGroup>)";

TEST_F(UiAnimationTest, AGroupSpacesItsChildrenAndNeverAwaitsThem) {
    const auto group = Build(kGroup);
    Await(group->TransitInAsync());
    // Both children's 0.5 s, the group's 0.2 s once and two frames make about 1.233 s.
    EXPECT_NEAR(Time::Now(), 1.23, 0.03);
    _trace.clear();
    Await(group->TransitOutAsync());
    // reverseOut starts b before a. No child's end is in the trace, so the group ended without
    // waiting for them.
    EXPECT_THAT(_trace, ElementsAre("g out", "b out", "a out", "g out."));
}

TEST_F(UiAnimationTest, AKilledGroupStartsNoFurtherChildButEnds) {
    const auto group = Build(kGroup);
    const Task<> transit = group->TransitInAsync();
    Frames(5);
    // After five frames only a has started; a and the group still raise their end events, and b
    // stays unstarted.
    group->DoKill();
    Await(transit);
    EXPECT_THAT(_trace, ElementsAre("g in", "a in", "a in.", "g in."));
}

TEST_F(UiAnimationTest, TheControllerRefreshesWhileHiddenAndTheNewestRequestWins) {
    const auto controller =
        MakeRef<AnimationController>(Build(R"(<AnimationUiScale id="a"/>)"), AnimationController::State::Shown);
    // The controller counts as shown, so showing again first plays the way out, runs the first
    // callback while hidden and then comes in. The later request replaces this one, whose two
    // callbacks do not run.
    controller->Show(Note("stale"), Note("stale end"));
    Await(controller->ShowAsync(Note("data"), Note("end")));
    EXPECT_THAT(_trace, ElementsAre("a out", "a out.", "data", "a in", "a in.", "end"));

    Await(controller->HideAsync());
    _trace.clear();
    // Hiding takes over after five frames: the way in still raises its events, but the end
    // callback given here is dropped.
    controller->Show({}, Note("end"));
    Frames(5);
    Await(controller->HideAsync());
    EXPECT_THAT(_trace, ElementsAre("a in", "a in.", "a out", "a out."));
}

TEST_F(UiAnimationTest, AStoppedLoopStaysStopped) {
    const auto loop = Build<AnimationLoop>(
        R"(<AnimationLoop animations="#a" loop="true" playOnAwake="true"><AnimationUiScale id="a"/></AnimationLoop>)");
    // With passes of about half a second this falls in the second way in, which still reaches its
    // end after the stop.
    Seconds(1.3f);
    loop->Stop();
    Seconds(3);
    EXPECT_THAT(_trace, ElementsAre("a in", "a in.", "a out", "a out.", "a in", "a in."));
}

TEST_F(UiAnimationTest, ALoopOfInstantAnimationsYieldsAndEndsWithItsNode) {
    Build(R"(<AnimationLoop animations="#a" loop="true" playOnAwake="true"><BaseAnimation id="a"/></AnimationLoop>)");
    // This returns only if the loop yields between passes that take no time.
    Frames(3);
    const Weak<AnimationLoop> loop = _root->GetComponent<AnimationLoop>();
    // The fixture's own reference must go too, or it alone could keep the loop alive for the check
    // below.
    std::exchange(_root, nullptr)->Destroy();
    Frames(2);
    EXPECT_EQ(loop.Lock().Get(), nullptr);
}

TEST_F(UiAnimationTest, AShakerWithNothingToShakeStillEnds) {
    const auto shaker = Build<AnimationShaker>(R"(<AnimationShaker id="a" shakeOnOut="true" strengthV3="20 20"/>)");
    shaker->Shake();
    Await(shaker->TransitInAsync());
    // The way in has no shake and costs just two frames, while the way out waits for its shake's
    // time although nothing moves.
    EXPECT_EQ(Time::FrameCount(), 2);
    Await(shaker->TransitOutAsync());
    EXPECT_GT(Time::Now(), 0.5);
    EXPECT_THAT(_trace, ElementsAre("a in", "a in.", "a out", "a out."));
}

TEST_F(UiAnimationTest, AShakersDurationIsItsShakeAloneAndNotTheOneAGroupReads) {
    const auto shaker = Build<AnimationShaker>(R"(<AnimationShaker id="a" shakeOnIn="true" duration="0.2"/>)");
    Await(shaker->TransitInAsync());
    EXPECT_NEAR(Time::Now(), 0.2 + 2 / 60., 0.02);
    EXPECT_EQ(shaker->TransitInDuration(), 0.5f);
    EXPECT_EQ(shaker->TransitOutDuration(), 0.5f);
}

TEST_F(UiAnimationTest, AParticleAnimationRestartsOnTheWayInAndEndsStoppedOnTheWayOut) {
    const auto burst = Build<AnimationPlayUiParticle>(R"(
        <AnimationPlayUiParticle id="a" player="#p" playOnIn="true" stopOnIn="true" playOnOut="true" stopOnOut="true"
                                 duration="0.2">
          <ParticleEmitter id="p" rate="10" lifetime="1"/>
        </AnimationPlayUiParticle>)");
    const auto emitter = _root->Find("p")->GetComponent<ParticleEmitter>();
    Await(burst->TransitInAsync());
    // With both flags set it still plays, so on the way in the stop comes before the play; on the
    // way out the order is the reverse.
    EXPECT_TRUE(emitter->IsPlaying());
    Await(burst->TransitInAsync());
    EXPECT_TRUE(emitter->IsPlaying());
    Await(burst->TransitOutAsync());
    // Each transit waits its duration and a frame at either end.
    EXPECT_NEAR(Time::Now(), 3 * (0.2 + 2 / 60.), 0.01);
    Seconds(1.5f);
    EXPECT_FALSE(emitter->IsPlaying()) << "what it sent out has faded, and it sends out no more";
}

TEST_F(UiAnimationTest, ANewWobbleTakesOver) {
    const auto wobble = Build<AnimationUiWobbleScale>("<AnimationUiWobbleScale/>");
    const Task<> first = wobble->WobbleAsync();
    Seconds(0.15f);
    const Task<> second = wobble->WobbleAsync();
    // The second wobble began afresh: it peaks 0.29 s after its own start, when the first would be
    // 0.44 s in.
    Seconds(0.29f);
    EXPECT_TRUE(first.IsDone());
    EXPECT_FLOAT_EQ(_root->Scale().X, 2);
    Await(second);
    EXPECT_EQ(_root->Scale().X, 1);
}

}  // namespace
}  // namespace Zorvala
