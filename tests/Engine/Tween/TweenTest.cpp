/*
 * Checks easing and keyed curves as plain functions, then tweens as they run on a node in
 * simulated time. Most of the tween tests use Slide, a linear move lasting one second, so the
 * expected X follows directly from the time elapsed. Seconds and Frames advance the world, and
 * `_count` records completions where a test passes it to OnComplete.
 */
#include "Engine/Tween/Tween.h"

#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

class TweenTest : public WorldTest {
protected:
    float X() const { return _node->AnchoredPosition().X; }
    Tween Slide(float to) { return Tween::AnchorMoveX(_node, to, 1, Ease::Linear); }

    Ref<Node> _node = Node::Create("node");
    int _completions = 0;
    Callback<> _count = [this] { ++_completions; };
};

TEST(EaseTest, FollowsTheStandardCurves) {
    // Each row holds an ease, a time and the value its formula gives, such as 1 - 2^(-10 * 0.5) =
    // 0.96875 for OutExpo.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuint, 0.75f, 0.9844f}, {Ease::OutExpo, 0.5f, 0.9688f}, {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InBack, 0.5f, -0.0877f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 0.5f, 0.7656f},
    };
    for (const auto& [ease, time, value] : cases) EXPECT_NEAR(Evaluate(ease, time), value, 1e-3) << EnumName(ease);
}

TEST(EaseTest, ABackEaseReachesAsFarBeyondItsEndAsItIsTold) {
    // The usual overshoot goes a tenth beyond the end at the peak; a smaller one a little less.
    const auto peak = [](const Curve& curve) {
        float highest = 0;
        // The curve is flat around its peak, so steps of a thousandth miss the true height by far
        // less than the tolerance.
        for (int step = 0; step <= 1000; ++step) highest = std::max(highest, curve(step / 1000.f));
        return highest;
    };
    EXPECT_NEAR(peak(Ease::OutBack), 1.1f, 1e-4);
    EXPECT_NEAR(peak(Curve(Ease::OutBack, 1.7f)), 1.09984f, 1e-4);
    const float t = 0.5f;
    // With an overshoot of 1.7 this is 1 - 0.25 * (1.35 - 1.7) = 1.0875.
    EXPECT_FLOAT_EQ(Curve(Ease::OutBack, 1.7f)(t), 1 - (1 - t) * (1 - t) * (2.7f * (1 - t) - 1.7f));
    EXPECT_FLOAT_EQ(Curve(Ease::OutQuad, 1.7f)(t), Evaluate(Ease::OutQuad, t)) << "only the Back eases overshoot";
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve = *Curve::Parse("0:0 0.1:1 0.9:1.1 1:0");
    EXPECT_FLOAT_EQ(curve(0.1f), 1);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve(t), 1.1001f);
    // Keys without times are spread evenly, here at 0, 0.5 and 1, so 0.25 is halfway from 0 to 2.
    EXPECT_FLOAT_EQ((*Curve::Parse("0 2 4"))(0.25f), 1);
    for (const char* bad : {"", "Bouncy", "0.5:0 0.5:1", "0:1:2"}) EXPECT_FALSE(Curve::Parse(bad)) << bad;
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
    Slide(100).Delay(0.5f).OnComplete(_count);
    Seconds(0.25f);
    // Moved during the delay: half a second into the slide X is 50 + (100 - 50) / 2 = 75, where a
    // start read at creation would give 50. The Y of 7 has to survive.
    _node->SetAnchoredPosition({50, 7});
    Seconds(0.75f);
    EXPECT_NEAR(X(), 75, 0.01);
    Seconds(0.5f);
    EXPECT_EQ(_node->AnchoredPosition(), (Vec2{100, 7}));
    Seconds(1);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, KillingReleasesTheAwaiterAndSkipsTheCallback) {
    const Task<> wait = Slide(100).OnComplete(_count).Wait();
    Seconds(0.5f);
    Tween::KillAll(_node);
    Frames(1);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(_completions, 0);

    // Kill(true) finishes the tween instead: the end value and the callback both come at once,
    // without a frame.
    Slide(0).OnComplete(_count).Kill(true);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItAndFreesWhatItHeld) {
    const size_t before = Object::LiveCount();
    Ref<Node> doomed = Node::Create("doomed");
    // The callback holds the node and the tween never ends by itself, so only the node's
    // destruction can break the tie. `kept` and `wait` outlive it and must not keep it alive.
    const Tween kept = Tween::Scale(doomed, 2, 1).Loops(Tween::kForever).OnComplete([doomed] { FAIL(); });
    const Task<> wait = kept.Wait();
    Frames(3);
    std::exchange(doomed, nullptr)->Destroy();
    Frames(1);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_LE(Object::LiveCount(), before + 1);  // The service behind the waits.
}

TEST_F(TweenTest, YoyoComesBack) {
    const Tween tween = Slide(100).Loops(2, LoopType::Yoyo);
    // A quarter of the way back from 100.
    Seconds(1.25f);
    EXPECT_NEAR(X(), 75, 0.01);
    Await(tween.Wait());
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ASequenceRunsInOrderAndDiesAsOne) {
    const Tween first = Slide(100);
    const Tween last = first.Then(Slide(0)).Then(Slide(500));
    Seconds(1.5f);
    EXPECT_NEAR(X(), 50, 2);
    // Killing the last link stops the whole chain, although the second slide is the one running,
    // halfway from 100 to 0.
    last.Kill();
    Seconds(2);
    EXPECT_NEAR(X(), 50, 2);
}

TEST_F(TweenTest, RotatesByItsMode) {
    // From 20, the shortest way to 710 ends at 710 - 720 = -10, a turn of 30; Full goes to 710
    // itself, and Add to 20 + 710.
    for (const auto& [mode, end] :
         {std::pair{RotateMode::Shortest, -10.f}, {RotateMode::Full, 710.f}, {RotateMode::Add, 730.f}}) {
        _node->SetRotation(20);
        Await(Tween::Rotate(_node, {0, 0, 710}, 0.1f, Ease::Linear, mode).Wait());
        EXPECT_FLOAT_EQ(_node->Rotation(), end);
    }
}

TEST_F(TweenTest, AShakeLeavesNoTraceOnAMovingNode) {
    Tween::Shake(_node, {30, 30}, 1);
    Frames(10);
    EXPECT_GT(_node->LocalPosition().Length(), 1);
    // The shake may take back only its own offset: restoring a position saved at the start would
    // lose these 200.
    _node->SetLocalPosition(_node->LocalPosition() + Vec3{200, 0});
    Seconds(1);
    EXPECT_NEAR((_node->LocalPosition() - Vec3{200, 0}).Length(), 0, 0.01);
}

TEST_F(TweenTest, AFailingTweenIsLoggedOnceAndTheOthersGoOn) {
    Tween::Number(_node, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Slide(100);
    Seconds(1);
    EXPECT_EQ(X(), 100);
    // One error for a second of frames shows that the tween is dropped at its first exception.
    EXPECT_EQ(_log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Zorvala
