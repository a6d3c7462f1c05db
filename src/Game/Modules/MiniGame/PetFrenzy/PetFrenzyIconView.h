#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Wire/Gacha.h"

namespace Zorvala {

class FeedbackPlayer;
class Image;
class ParticleEmitter;
class Text;
class ZorvalaButton;

/// One ball of the pet frenzy. A chained one takes a tap for each chain before it can be caught.
class PetFrenzyIconView : public Component {
public:
    void SetUi();
    void PlayChainVfx();
    /// One physics step of its tumble.
    void Rotate();
    void DeclareFields(Fields& fields) override;

    Ref<ZorvalaButton> Button;
    Ref<Image> BallImage;
    /// Shown while chains remain.
    Ref<Node> ChainHolder;
    Ref<Text> ChainLabel;
    Ref<ParticleEmitter> ChainVfx;
    /// Optional.
    Ref<FeedbackPlayer> ChainSFX;
    Zorvala::SGachaItem SGachaItem;
    int RequiredClicked = 0, CurrentClicked = 0;
    /// Caught.
    bool Clicked = false;
    /// Thrown, and not yet caught.
    bool InPlay = false;
    /// Degrees in each physics step.
    float Rotation = 0;
};

}  // namespace Zorvala
