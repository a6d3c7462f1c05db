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
};

}  // namespace Zorvala
