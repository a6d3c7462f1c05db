#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Painter;

/// Cuts a soft, rounded hole into the plain-coloured image on its node. The hole follows its target; touches still land
/// on all of the image.
class CutOutMask : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Puts the hole over the node's rectangle; none closes it.
    void FitTo(const Ref<Node>& target) { _target = target; }
    bool HasHole() const { return IsEnabled() && _target; }

    void PaintAroundHole(Painter& painter, Color color) const;

    float Radius = 36;
    /// How far the clear part reaches beyond the target.
    float Padding = 12;
    /// The width of the fading rim.
    float Softness = 18;

private:
    Weak<Node> _target;
};

}  // namespace Zorvala
