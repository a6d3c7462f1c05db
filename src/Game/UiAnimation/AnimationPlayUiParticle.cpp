#include "Game/UiAnimation/AnimationPlayUiParticle.h"

#include "Engine/Particles/ParticleEmitter.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationPlayUiParticle);

void AnimationPlayUiParticle::DeclareFields(Fields& fields) {
    BaseAnimation::DeclareFields(fields);
    fields.Optional("playOnIn", PlayOnIn);
    fields.Optional("playOnOut", PlayOnOut);
    fields.Optional("stopOnIn", StopOnIn);
    fields.Optional("stopOnOut", StopOnOut);
    fields.Optional("player", Player);
}

void AnimationPlayUiParticle::Trigger(Direction direction) {
    if (!Player) Player = GetComponent<ParticleEmitter>();
    if (!Player) return;
    if (direction == Direction::In) {
        if (StopOnIn) Player->Stop();
        if (PlayOnIn) Player->Play();
    } else {
        if (PlayOnOut) Player->Play();
        if (StopOnOut) Player->Stop();
    }
}

}  // namespace Zorvala
