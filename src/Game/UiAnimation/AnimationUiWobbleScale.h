#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

/// Draws the eye to a node: it dips, swells and springs back.
class AnimationUiWobbleScale : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Takes over from a wobble that is still running.
    Task<> WobbleAsync();

private:
    float _initialScale = 0.8f;
    float _midScale = 2;
    float _finalScale = 1;
    Weak<Node> _rect;
    SimpleToken _token;
};

}  // namespace Zorvala
