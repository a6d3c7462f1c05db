#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// How a child of a layout group takes part, where its size and anchors do not say enough.
class LayoutItem : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// Its share of the room left over in a row or column.
    float Flex = 0;
    /// Leaves the child where its anchors put it.
    bool Ignore = false;
    /// The side follows the child's text.
    bool AutoWidth = false;
    bool AutoHeight = false;
};

}  // namespace Zorvala
