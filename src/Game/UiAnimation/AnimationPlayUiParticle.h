#pragma once

#include "Game/UiAnimation/EffectAnimation.h"

namespace Zorvala {

class ParticleEmitter;

/// Plays or stops a particle emitter on the way in and on the way out.
class AnimationPlayUiParticle : public EffectAnimation {
public:
    void DeclareFields(Fields& fields) override;

    bool PlayOnIn = false;
    bool PlayOnOut = false;
    bool StopOnIn = false;
    bool StopOnOut = false;
    Ref<ParticleEmitter> Player;

private:
    void Trigger(Direction direction) override;
};

}  // namespace Zorvala
