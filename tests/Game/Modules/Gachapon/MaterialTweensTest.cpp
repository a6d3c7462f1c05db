/*
 * Builds an image with one tween from layout text, lets time pass and reads the value the tween
 * wrote into the material. The hue and shine tweens are both checked for how they wrap, and for
 * leaving the material alone when they should not run.
 */
#include "Base/Format.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Graphic.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

class MaterialTweensTest : public WorldTest {
protected:
    /// An image that carries the tween, given as the attributes of its component.
    Material& Build(const std::string& tween) {
        _root = World::Get<Layouts>().InstantiateText("<Image><With." + tween + "/></Image>");
        return _root->GetComponent<Graphic>()->Material();
    }

    // Holds only the latest node. Build returns its material by reference, so finish with one
    // material before building the next.
    Ref<Node> _root;
};

TEST_F(MaterialTweensTest, TheHueTurnsAndWrapsKeepingItsSign) {
    // In 4.5 s a speed of 90 turns 405 degrees, which wraps to 45; backwards it wraps to -45, not
    // to 315.
    const struct {
        float speed, seconds, hue;
    } cases[] = {{90, 1, 90}, {90, 4.5f, 45}, {-90, 1, -90}, {-90, 4.5f, -45}};
    for (const auto& each : cases) {
        const Material& material = Build(Format(R"(HueShiftTween target="#" speed="{0}")", each.speed));
        Seconds(each.seconds);
        EXPECT_NEAR(material.HsvShift, each.hue, 0.1f) << each.speed << " for " << each.seconds << " s";
    }
}

TEST_F(MaterialTweensTest, TheShineRestsAfterEachSweepAndGoesOnFromItsRemainder) {
    const Material& material = Build(R"(ShineTween target="#" speed="0.5" delay="2")");
    Seconds(1);
    EXPECT_NEAR(material.ShineLocation, 0.5f, 0.01f);
    // The sweep ends at 2 s and leaves a small remainder, where the shine rests until about 4 s.
    Seconds(1.1f);
    const float rest = material.ShineLocation;
    EXPECT_LT(rest, 0.05f);
    Seconds(1.8f);
    EXPECT_EQ(material.ShineLocation, rest);
    Seconds(0.5f);
    EXPECT_GT(material.ShineLocation, rest + 0.1f);
}

TEST_F(MaterialTweensTest, AStepPastSeveralSweepsWritesItsRemainderAndRestsOnce) {
    const Material& material = Build(R"(ShineTween target="#" speed="138" delay="0.5")");
    // One frame at sixty a second moves 138 / 60 = 2.3 sweeps, so 0.3 is left over.
    Frames(1);
    EXPECT_NEAR(material.ShineLocation, 0.3f, 0.01f);
    Seconds(0.4f);
    EXPECT_NEAR(material.ShineLocation, 0.3f, 0.01f);
}

TEST_F(MaterialTweensTest, ASwitchedOffTweenLeavesItsMaterialAlone) {
    const Material& hue = Build(R"(HueShiftTween target="#" speed="90" tween="false")");
    Seconds(1);
    EXPECT_EQ(hue.HsvShift, 0);
    // This tween is not switched off by its attribute but has no target.
    const Material& shine = Build(R"(ShineTween speed="0.5")");
    Seconds(1);
    EXPECT_EQ(shine.ShineLocation, 0);
}

}  // namespace
}  // namespace Zorvala
