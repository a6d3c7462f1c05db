#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstancePet;
class SpriteLibrary;
class UiSpriteSequenceAnimation;

/// Plays one of a pet's animations on an image, without a rig, with the middle of the pet on the node.
class PetUiSpriteLibraryView : public Component {
public:
    Task<> SetSpriteAnimation(const Ref<InstancePet>& pet, const std::string& animationName);
    /// Playing starts again from the first frame.
    void SetPlayAnimation(bool play);
    /// The frames that are being shown stay.
    void UnloadSpriteAnimation() { _library = nullptr; }

    void DeclareFields(Fields& fields) override;

private:
    void OnDestroy() override { UnloadSpriteAnimation(); }

    Ref<UiSpriteSequenceAnimation> _spriteAnimation;
    float _animationDefaultScale = 1;
    bool _playAnimation = true;
    Ref<SpriteLibrary> _library;
};

}  // namespace Zorvala
