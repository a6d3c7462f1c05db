#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Slides one nail's body past the pin for each nail of the turning wheel, and turns the visible pin like its body.
class PinPhysicController : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Gaps between nails around the whole rim.
    int NumSlices = 0;
    bool Simulate = false;

private:
    void FixedUpdate() override;

    Ref<Node> _wheelRect, _nailHolder, _pinPhysic, _pinUi, _pinUiShadow;
    /// The nail's x at the start and at the end of a gap.
    Vec2 _nailMoveDistance;
};

}  // namespace Zorvala
