/*
 * Plays one volley in two steps: FireAsync starts the projectiles and waits out the hit delay,
 * then Hit plays the impact on the stage, the loaded machine and the hit effect. Tap volleys
 * curve, land at a random offset and make pets react; the break volley flies straight to a fixed
 * offset and leaves the pets alone.
 */
#include "Game/Modules/MiniGame/Attack/MiniGameAttackVfx.h"

#include "Base/Random.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/MiniGame/Attack/PageMiniGameAttack.h"
#include "Game/UiAnimation/AnimationShaker.h"

namespace Zorvala {
namespace {

constexpr int kMostPetsHit = 3;
/// A curved projectile sets off sideways at up to this speed and is pulled back by up to this force, in the particle
/// units of an effect's own measure: in two thirds of a second it is back in the middle.
constexpr float kSidewaysSpeed = 15;
// The force opposes the velocity, so sideways travel is 15t - 22.5t²: 2.5 units out (200 design
// units) after a third of a second, and 0 after two thirds.
constexpr float kSidewaysForce = -45;
/// The volleys' measure: design units to one particle unit.
constexpr float kDesignUnitsPerParticleUnit = 80;

float Within(Vec2 range) {
    return World::Get<Random>().Range(range.X, range.Y);
}

}  // namespace

ZORVALA_COMPONENT(MiniGameAttackVfx);

void MiniGameAttackVfx::DeclareFields(Fields& fields) {
    fields.Required("attackProjectileVFX", _attackProjectileVFX);
    fields.Required("attackHitVFX", _attackHitVFX);
    fields.Required("hitDelay", _hitDelay);
    fields.Required("stageShaker", _stageShaker);
    fields.Required("attackPage", _attackPage);
    fields.Required("sfxLaunch", _sfxLaunch);
    fields.Required("sfxExplode", _sfxExplode);
    fields.Optional("randomX", _randomX);
    fields.Optional("randomY", _randomY);
    fields.Optional("randomZ", _randomZ);
    fields.Optional("breakPosition", _breakPosition);
}

void MiniGameAttackVfx::OnCreate() {
    // Kept once as the resting place, so that Hit's offsets start from it and never add up from
    // hit to hit.
    _hitPosition = _attackHitVFX->GetNode()->LocalPosition();
}

Task<> MiniGameAttackVfx::AttackAsync(Callback<> callback) {
    co_await FireAsync(true);
    // The upper bound is exclusive, hence the + 1: 1, 2 or 3 pets.
    const int petsHit = World::Get<Random>().Range(1, kMostPetsHit + 1);
    Hit({Within(_randomX), Within(_randomY), Within(_randomZ)}, petsHit);
    co_await WaitWhile([this] { return _attackHitVFX->IsPlaying(); }, Lifetime());
    callback();
}

Task<> MiniGameAttackVfx::BreakAsync() {
    co_await FireAsync(false);
    Hit(_breakPosition, 0);
}

Task<> MiniGameAttackVfx::FireAsync(bool curved) {
    _sfxLaunch->Play();
    Random& random = World::Get<Random>();
    for (const Ref<ParticleEmitter>& projectile : _attackProjectileVFX) {
        float sideways = 0;
        if (curved) {
            const float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
            sideways = side * random.Range(0.f, 1.f);
        }
        // Speed and force share one factor, so a weak curve returns as soon as a strong one. A
        // straight volley writes zeros, which clears the curve left by the last tap.
        projectile->Settings.Velocity.X = sideways * kSidewaysSpeed * kDesignUnitsPerParticleUnit;
        projectile->Settings.Force.X = sideways * kSidewaysForce * kDesignUnitsPerParticleUnit;
        projectile->Play();
    }
    return Delay(_hitDelay, Lifetime());
}

void MiniGameAttackVfx::Hit(Vec3 offset, int petsHit) {
    _sfxExplode->Play();
    _stageShaker->Shake();
    if (const Ref<GachaponEnvironment> environment = _attackPage->LoadedEnvironment()) {
        environment->Shake();
        if (petsHit > 0) environment->PlayRandomGetHit(petsHit);
    }
    _attackHitVFX->GetNode()->SetLocalPosition(_hitPosition + offset);
    _attackHitVFX->Play();
}

}  // namespace Zorvala
