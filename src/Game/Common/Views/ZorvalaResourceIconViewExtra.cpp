/*
 * Sends a burst of particles with a given sprite towards a target node. The emitter is optional
 * among the fields, yet a burst needs it.
 */
#include "Game/Common/Views/ZorvalaResourceIconViewExtra.h"

#include "Engine/Particles/ParticleEmitter.h"
#include "Game/UiAnimation/AnimationUiCanvasGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(ZorvalaResourceIconViewExtra);

void ZorvalaResourceIconViewExtra::DeclareFields(Fields& fields) {
    fields.Required("fadeAnimation", FadeAnimation);
    fields.Optional("burstVfx", BurstVfx);
}

void ZorvalaResourceIconViewExtra::BurstResource(Ref<Sprite> sprite, int count, const Ref<Node>& target) {
    // The emitter becomes a sibling of this node, so it no longer hangs below it in the hierarchy.
    BurstVfx->GetNode()->SetParent(GetNode()->Parent(), true);
    BurstVfx->SetAttractor(target);
    BurstVfx->SetSprite(std::move(sprite));
    BurstVfx->Settings.Burst = count;
    BurstVfx->Play();
}

}  // namespace Zorvala
