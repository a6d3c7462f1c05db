#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Turns a node at a steady speed.
class RectTransformAutoRotate : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second about each axis.
    Vec3 _rotateSpeed;
    Weak<Node> _rectTransform;
    bool _doRotate = true;
    Vec3 _currentRotate;
};

}  // namespace Zorvala
