#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class AnimationUiCanvasGroup;
class ParticleEmitter;
class Sprite;

/// Stands beside a resource icon that is faded in and out, or that sends out particles.
class ZorvalaResourceIconViewExtra : public Component {
public:
    void BurstResource(Ref<Sprite> sprite, int count, const Ref<Node>& target);

    void DeclareFields(Fields& fields) override;

    Ref<AnimationUiCanvasGroup> FadeAnimation;
    Ref<ParticleEmitter> BurstVfx;
};

}  // namespace Zorvala
