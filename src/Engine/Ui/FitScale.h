#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Scales its node, keeping its shape, to the largest size that fits its parent's rectangle: a group of fixed size
/// then takes the room that a taller or a wider screen leaves.
class FitScale : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Fit();

    /// The node never grows past this scale.
    float _largest = 4;
    /// Also makes the node as high as its parent at that scale, so that what is anchored to its top and its foot
    /// moves apart on a taller screen while its width stays.
    bool _fillHeight = false;
    /// The node's size in the layout, which the scale is reckoned from.
    Vec2 _size;
};

}  // namespace Zorvala
