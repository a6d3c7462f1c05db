/*
 * Drops, shakes and hinges bodies in a PhysicsSpace built from XML, and checks where they are
 * after some time. Build keeps the root in _space, Body finds a body below it by name, and frames
 * drive the simulation. Positions are local to the space, with its origin in the middle.
 */
#include "Engine/Physics/RigidBody.h"

#include "Base/Random.h"
#include "Engine/Layout/Layouts.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

class RigidBodyTest : public WorldTest {
protected:
    void Build(const std::string& xml) { _space = World::Get<Layouts>().InstantiateText(xml); }
    Ref<RigidBody> Body(const char* name) const { return _space->Find(name)->GetComponent<RigidBody>(); }

    Ref<Node> _space;
};

TEST_F(RigidBodyTest, BallsFromOneSpotStayInTheRingHoweverTheyAreShaken) {
    Build(
        R"(<PhysicsSpace><RigidBody shape="Ring" size="500"/><RigidBody id="ball" size="84" active="false"/></PhysicsSpace>)");
    std::vector<Ref<RigidBody>> balls;
    // The copies all start at the same spot, wholly overlapping, so the simulation has to push
    // them apart without forcing one through the ring.
    for (int i = 0; i < 16; ++i) balls.push_back(Clone(Body("ball"), _space));

    // A fixed seed gives the same shakes in every run.
    Random random(3);
    for (int shake = 0; shake < 30; ++shake) {
        for (const auto& ball : balls) ball->AddImpulse({random.Range(-2000.f, 2000.f), random.Range(0.f, 3000.f)});
        Frames(15);
    }
    Seconds(4);
    for (const auto& ball : balls) {
        const Vec3 position = ball->GetNode()->LocalPosition();
        // The ring's radius is 250 and a ball's 42, so a centre belongs within 208. The limit of
        // 212 allows 4 units of give.
        EXPECT_LT(position.Length(), 250 - 38);
        EXPECT_LT(position.Y, 100);
    }
}

TEST_F(RigidBodyTest, OnlyBodiesOfOneLayerCollideAndAHiddenOneTakesNoPart) {
    Build(R"(
        <PhysicsSpace>
          <RigidBody id="shelf" type="Static" shape="Box" size="900 20" layer="1"/>
          <RigidBody id="same" size="60" pos="-100 100" layer="1"/><RigidBody id="other" size="60" pos="100 100" layer="2"/>
        </PhysicsSpace>)");
    Seconds(3);
    // Half the shelf's height and the ball's radius, 10 + 30. The ball of the other layer falls
    // past.
    EXPECT_NEAR(_space->Find("same")->LocalPosition().Y, 40, 2);
    EXPECT_LT(_space->Find("other")->LocalPosition().Y, -1000);
    Body("shelf")->SetActive(false);
    Seconds(1);
    // The ball was at rest on the shelf and has to start falling again once the shelf is hidden.
    EXPECT_LT(_space->Find("same")->LocalPosition().Y, -500);
}

TEST_F(RigidBodyTest, ANailKnocksAHingedPinWhichSpringsBack) {
    // Without gravity only the hinge's spring can bring the pin back. Its pivot is at the top, so
    // it hangs down to -90, across the nail's path at -80.
    Build(R"(
        <PhysicsSpace gravity="0">
          <RigidBody id="pin" shape="Box" size="20 90" pivot="0.5 1" hinge="70"/>
          <RigidBody id="nail" type="Kinematic" size="24" pos="-60 -80"/>
        </PhysicsSpace>)");
    int knocks = 0;
    Body("pin")->Collided.Add([&] { ++knocks; });
    float widest = 0;
    // Moves the nail 5 units a frame and ends at 115, out of the pin's reach, so that the pin is
    // free to swing back.
    for (float x = -60; x < 120; x += 5) {
        _space->Find("nail")->SetLocalPosition({x, -80});
        Frames(1);
        widest = std::max(widest, _space->Find("pin")->Rotation());
    }
    Seconds(1);
    EXPECT_GE(knocks, 1);
    EXPECT_GT(widest, 20);
    EXPECT_NEAR(_space->Find("pin")->Rotation(), 0, 1);
}

TEST_F(RigidBodyTest, ACollisionMayDestroyTheWholeSpace) {
    Build(R"(<PhysicsSpace><RigidBody shape="Ring" size="300"/><RigidBody id="ball" size="60"/></PhysicsSpace>)");
    const auto ball = Body("ball");
    // Destroys the space from within its own simulation step, while the collision is still being
    // reported.
    ball->Collided.Add([this] { _space->Destroy(); });
    Seconds(1);
    EXPECT_FALSE(_space);
    // The destroyed ball can still be called through its Ref: the impulse has no effect and the
    // velocity is zero.
    ball->AddImpulse({0, 100});
    EXPECT_EQ(ball->Velocity(), Vec2());
}

}  // namespace
}  // namespace Zorvala
