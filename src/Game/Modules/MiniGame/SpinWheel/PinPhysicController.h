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
    /// x: the nail's x on a nail; y sets the stroke. Within a gap the nail stands between x and 2x - y, and it jumps
    /// back to x at the next nail.
    Vec2 _nailMoveDistance;
    // The last step's values.
    float _sliceAngle = 0, _normalisedValue = 0, _targetPosition = 0;
};

}  // namespace Zorvala
