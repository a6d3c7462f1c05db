#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class BaseAnimation;
class VantorImage;
class ZorvalaButton;

/// One card of the match game, face down until it is turned.
class FlipResourceIconView : public Component {
public:
    /// Starts the turn, and does not wait for its end.
    Task<> FlipShow();
    void DeclareFields(Fields& fields) override;

    Ref<VantorImage> PetIcon;
    Ref<BaseAnimation> PetIconAnimation;
    Ref<Node> Cover;
    Ref<ZorvalaButton> Button;
    bool Clicked = false;
};

}  // namespace Zorvala
