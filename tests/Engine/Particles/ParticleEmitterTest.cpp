/*
 * Runs particle emitters on a shown canvas and checks their life by count and, for the attractor,
 * by the colour of a drawn pixel. Emitters can be nested as layers: playing or stopping the outer
 * one covers the inner, and Finished waits for both.
 */
#include "Engine/Particles/ParticleEmitter.h"

#include "Engine/Render/Renderer.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

using ParticleEmitterTest = DisplayTest;

TEST_F(ParticleEmitterTest, FinishesOnceTheLastParticleOfEveryLayerHasEnded) {
    const auto emitter = Show(R"(
        <ParticleEmitter burst="5" rate="20" lifetime="0.5"><ParticleEmitter burst="1" lifetime="2"/></ParticleEmitter>)")
                             ->GetComponentInChildren<ParticleEmitter>();
    int finishes = 0;
    emitter->Finished.Add([&] { ++finishes; });
    emitter->Play();
    // The burst comes at once with Play. The count leaves out the nested layer, or it would be 6.
    EXPECT_EQ(emitter->ParticleCount(), 5u);
    Seconds(1);
    // The burst has died by now, and 20 a second living 0.5 seconds each leave about 10.
    EXPECT_NEAR(emitter->ParticleCount(), 10, 1);
    emitter->Stop();
    // The outer layer is empty after its 0.5 seconds. At 1.8 seconds in all the inner particle,
    // which lives 2, still holds back the finish.
    Seconds(0.8f);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_EQ(finishes, 0);
    Seconds(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ParticleEmitterTest, ParticlesGatherAtTheAttractor) {
    Show(R"(
        <Node id="bag" pos="-400 800"/>
        <ParticleEmitter sprites="white" color="#FF0000" burst="8" speed="300" startSize="180" alphaCurve="1"
                         attractor="#bag" autoplay="true" pos="200 -300" scale="0.8"/>)");
    // The red channel of a pixel where the bag lies on the screen. It is full only once the red
    // particles have arrived there.
    const auto redAtBag = [] { return World::Get<Renderer>().TakeShot().At(70, 80)[0]; };
    Frames(20);
    EXPECT_LT(redAtBag(), 200);
    Frames(39);
    EXPECT_EQ(redAtBag(), 255);
}

TEST_F(ParticleEmitterTest, EveryEffectWidgetPlays) {
    const auto canvas =
        Show("<Sparkles/><SparkleBurst/><SparkleTrail/><Confetti/><CoinBurst/><RewardBurst/><HitBurst/><SmokePuff/>");
    const auto emitters = canvas->GetComponentsInChildren<ParticleEmitter>();
    for (const auto& emitter : emitters) emitter->Play();
    Frames(12);
    // The path tells which widget's emitter stayed empty.
    for (const auto& emitter : emitters) EXPECT_GT(emitter->ParticleCount(), 0u) << emitter->GetNode()->Path();
}

}  // namespace
}  // namespace Zorvala
