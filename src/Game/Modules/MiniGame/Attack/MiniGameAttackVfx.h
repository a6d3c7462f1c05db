#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class AnimationShaker;
class FeedbackPlayer;
class PageMiniGameAttack;
class ParticleEmitter;

/// The attack's projectiles, and what their hits do to the machine.
class MiniGameAttackVfx : public Component {
public:
    /// One tap's volley, which curves aside and back. The callback runs when its hit has faded.
    void DoAttackVfx(Callback<> callback = {}) { AttackAsync(std::move(callback)).Forget(); }
    /// The last, straight volley.
    void DoBreakAttack() { BreakAsync().Forget(); }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> AttackAsync(Callback<> callback);
    Task<> BreakAsync();
    Task<> FireAsync(bool curved);
    void Hit(Vec3 offset, int petsHit);

    std::vector<Ref<ParticleEmitter>> _attackProjectileVFX;
    Ref<ParticleEmitter> _attackHitVFX;
    int _hitDelay = 0;
    Vec2 _randomX, _randomY, _randomZ;
    Vec3 _breakPosition, _hitPosition;
    Ref<AnimationShaker> _stageShaker;
    Weak<PageMiniGameAttack> _attackPage;
    Ref<FeedbackPlayer> _sfxLaunch, _sfxExplode;
};

}  // namespace Zorvala
