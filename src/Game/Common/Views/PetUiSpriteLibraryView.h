#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstancePet;
class SpriteLibrary;
class UiSpriteSequenceAnimation;

/// Plays one of a species' animations on an image, centred on this node.
class PetUiSpriteLibraryView : public Component {
public:
    /// A fused pet has no frames, and shows nothing.
    Task<> SetSpriteAnimation(Ref<InstancePet> pet, std::string animationName);
    void SetPlayAnimation(bool play);
    void UnloadSpriteAnimation() { _loadedSpriteAnimation = nullptr; }

    void DeclareFields(Fields& fields) override;

private:
    void OnDestroy() override { UnloadSpriteAnimation(); }

    Ref<UiSpriteSequenceAnimation> _spriteAnimation;
    float _animationDefaultScale = 1;
    bool _playAnimation = true;
    Ref<SpriteLibrary> _loadedSpriteAnimation;
};

}  // namespace Zorvala
